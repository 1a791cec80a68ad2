/*
 * Lays points along the object's path and draws a quad between each two neighbours that are
 * joined. AfterFrame drops spent points at the front and lays the newest at the back; EdgesAt
 * widens a point into two vertices for Draw. A pause in emission is remembered in `interrupted`
 * until the next point is laid, which then starts a new stretch.
 */
#include "platform/graphics/effects/TrailRenderer.h"

#include "platform/graphics/SceneView.h"

namespace Platform {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Base<Renderer>()
        .Field("time", &TrailRenderer::time)
        .Field("minDistance", &TrailRenderer::minDistance)
        .Field("width", &TrailRenderer::width)
        .Field("color", &TrailRenderer::color)
        .Field("sprite", &TrailRenderer::sprite)
        .Field("blend", &TrailRenderer::blend)
        .Field("flat", &TrailRenderer::flat)
        .Field("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::SetEmitting(bool on) {
    emitting = on;
    // Stays set when emission resumes, so even a pause within one frame leaves a gap.
    interrupted |= !on;
}

void TrailRenderer::Shift(Vector3 offset) {
    for (Point& point : points)
        point.position += offset;
}

void TrailRenderer::WhenDisabled() {
    Renderer::WhenDisabled();
    Clear();
}

void TrailRenderer::AfterFrame() {
    const double now = GetClock().Time();
    // A point stays until the stretch that leads from it has run out too.
    while (!points.empty() && now - points[points.size() > 1].laidAt >= time)
        points.pop_front();
    if (!emitting)
        return;

    const bool joined = !std::exchange(interrupted, false) && !points.empty();
    const Point head{GetTransform().Position(), now, joined};
    // An object at rest lays nothing, so its ribbon ages and runs out.
    if (joined && head.position == points.back().position)
        return;
    // The last point gives way to the new one while it is too near its predecessor. At a minimum
    // of 0.2, with points at 0 and 0.15, a head at 0.25 replaces the second; the next head is then
    // added after it. The start of a stretch is never replaced.
    if (joined && points.size() > 1 && points.back().joined &&
        glm::distance(points.back().position, points.end()[-2].position) < minDistance)
        points.pop_back();
    points.push_back(head);
}

std::array<Vertex, 2> TrailRenderer::EdgesAt(std::size_t index, Vector3 eye) const {
    const Point& point = points[index];
    // Neighbours count only within the stretch; at its ends the point stands in for the missing
    // one. Both quads that meet at a point get the same edges, so the ribbon has no cracks.
    const Point& before = index > 0 && point.joined ? points[index - 1] : point;
    const Point& after =
        index + 1 < points.size() && points[index + 1].joined ? points[index + 1] : point;
    const Vector3 facing = flat ? Axis::Up : Normalized(eye - point.position);
    const Vector3 across =
        Normalized(glm::cross(Normalized(after.position - before.position), facing));

    // Subtracted as doubles, since a float would lose the fractions of a long running clock.
    const float age = InverseLerp(0, time, static_cast<float>(GetClock().Time() - point.laidAt));
    const Vector3 half = across * width.Evaluate(age) / 2.f;
    const Rect uv = sprite ? sprite->Uv() : WholeTexture;
    const float u = Lerp(uv.max.x, uv.min.x, age);
    const Color shade = color.Evaluate(age);
    return {{{point.position - half, {u, uv.min.y}, shade},
             {point.position + half, {u, uv.max.y}, shade}}};
}

void TrailRenderer::Draw(SceneView& view) {
    if (flat)
        view.SortFirst();
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!points[i].joined)
            continue;
        const auto from = EdgesAt(i - 1, view.Eye()), to = EdgesAt(i, view.Eye());
        view.AddTriangles(Triangulate({from[0], to[0], to[1], from[1]}),
                          sprite ? &sprite->GetTexture() : nullptr, blend);
    }
}

} // namespace Platform
