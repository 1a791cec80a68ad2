#include "platform/physics/ContactSolver.h"

#include "platform/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

namespace Platform {
namespace {

/// Bodies that overlap part at a gentle speed, as if by no more than this.
constexpr double DeepestOverlap = 0.05;
/// Slower meetings do not bounce, or nothing would ever come to rest.
constexpr double SlowestBounce = 1;

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(Vector3 position, const Quaternion& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                       ToBullet(position));
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// The points at which the two sides of an obstruction touch, or nearly do.
class ContactPoints final : btDiscreteCollisionDetectorInterface::Result {
public:
    explicit ContactPoints(const Obstruction& obstruction) : obstruction(obstruction) {
        const Box &own = obstruction.shape->box, &other = obstruction.box;
        const btBoxShape ownShape(ToBullet(own.halfSize));
        // The detector reports overlapping boxes alone, so the obstacle is grown by Range to get
        // points for boxes that are merely near.
        const btBoxShape grownShape(ToBullet(other.halfSize + ContactSolver::Range));
        btDiscreteCollisionDetectorInterface::ClosestPointInput input;
        input.m_transformA = ToBullet(own.center, own.rotation);
        input.m_transformB = ToBullet(other.center, other.rotation);
        btBoxBoxDetector(&ownShape, &grownShape).getClosestPoints(input, *this, nullptr);
    }

    std::vector<btManifoldPoint> points;

private:
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}

    void addContactPoint(const btVector3& normal, const btVector3& onGrown,
                         btScalar distance) override {
        const BoxCollider& own = *obstruction.shape->collider;
        const BoxCollider& other = *obstruction.obstacle->collider;
        // A body is lifted out of scenery after the step, which gives it no speed.
        const double gap =
            std::max(distance + ContactSolver::Range, obstruction.givesWay ? -DeepestOverlap : 0);
        // Moves the point from the grown box's surface to the moving box's. Both sides then share
        // one place.
        const btVector3 place = onGrown + normal * distance;

        // The gap is the true one, with the growth taken back: boxes 0.005 apart give a distance
        // of -0.015 and a gap of 0.005. An overlap of 0.2 counts as -0.05 between two bodies and
        // as 0 against scenery.
        btManifoldPoint& point = points.emplace_back(place, place, normal, gap);
        // The constructor fills in the local points but not the world ones, from which the solver
        // takes its lever arms.
        point.m_positionWorldOnA = point.m_positionWorldOnB = place;
        point.m_combinedFriction = own.FrictionWith(other);
        point.m_combinedRestitution = own.BouncinessWith(other);
    }

    const Obstruction& obstruction;
};

btContactSolverInfo SolverSettings() {
    btContactSolverInfo settings;
    settings.m_timeStep = Clock::FixedDeltaTime;
    settings.m_numIterations = 20;
    // The push that parts overlapping bodies goes into their ordinary velocities, the ones that
    // are copied back.
    settings.m_splitImpulse = false;
    settings.m_restitutionVelocityThreshold = SlowestBounce;
    return settings;
}

} // namespace

class ContactSolver::Problem {
public:
    // The moving shape must have a body, and so must an obstacle that gives way; both are
    // dereferenced here.
    void Add(const Obstruction& obstruction) {
        const ContactPoints contact(obstruction);
        if (contact.points.empty())
            return;
        btRigidBody& own = ProxyOf(*obstruction.shape->body);
        btRigidBody& other = obstruction.givesWay ? ProxyOf(*obstruction.obstacle->body) : scenery;
        // The huge limits keep Bullet from refusing or skipping points because of their distance.
        btPersistentManifold& manifold =
            manifolds.emplace_back(&own, &other, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        for (const btManifoldPoint& point : contact.points)
            manifold.addManifoldPoint(point);
    }

    void Solve() {
        if (manifolds.empty())
            return;
        std::vector<btCollisionObject*> objects;
        for (Proxy& proxy : proxies)
            objects.push_back(&proxy.bullet);
        std::vector<btPersistentManifold*> contacts;
        for (btPersistentManifold& manifold : manifolds)
            contacts.push_back(&manifold);

        // The scenery is not among the objects, as the solver treats a body without mass as fixed.
        btSequentialImpulseConstraintSolver().solveGroup(
            objects.data(), std::ssize(objects), contacts.data(), std::ssize(contacts), nullptr, 0,
            SolverSettings(), nullptr, nullptr);
        for (Proxy& proxy : proxies) {
            proxy.body.velocity = FromBullet(proxy.bullet.getLinearVelocity());
            proxy.body.spin = FromBullet(proxy.bullet.getAngularVelocity());
        }
    }

private:
    struct Proxy {
        explicit Proxy(Rigidbody& body)
            : body(body),
              bullet(body.mass, nullptr, nullptr, ToBullet(body.Inertia() * body.mass)) {
            bullet.setFlags(BT_DISABLE_WORLD_GRAVITY); // And with that, the gyroscopic force.
            // A factor of 0 on a frozen axis keeps contacts from changing the velocity there; for
            // a kinematic body that is every axis.
            bullet.setLinearFactor(ToBullet(body.FreeToMove()));
            bullet.setAngularFactor(ToBullet(body.FreeToTurn()));
            bullet.setLinearVelocity(ToBullet(body.velocity));
            bullet.setAngularVelocity(ToBullet(body.spin));
            // This also turns the inertia to the body's orientation, so it must follow the
            // constructor that sets the mass.
            bullet.setCenterOfMassTransform(ToBullet(body.CenterOfMass(), body.pose.rotation));
        }

        Rigidbody& body;
        btRigidBody bullet;
    };

    btRigidBody& ProxyOf(Rigidbody& body) {
        for (Proxy& proxy : proxies) {
            if (&proxy.body == &body)
                return proxy.bullet;
        }
        return proxies.emplace_back(body).bullet;
    }

    btRigidBody scenery{0, nullptr, nullptr};
    std::deque<Proxy> proxies;
    std::deque<btPersistentManifold> manifolds;
};

void ContactSolver::Solve(std::span<const Obstruction> obstructions) {
    if (obstructions.empty())
        return;
    Problem problem;
    for (const Obstruction& obstruction : obstructions)
        problem.Add(obstruction);
    problem.Solve();
}

} // namespace Platform
