#pragma once

#include "platform/base/reflection/Serialization.h"
#include "support/WidgetTest.h"

namespace Testing {

/// The packaged templates, and objects on a canvas named "Ui".
class CanvasTest : public WidgetTest {
protected:
    CanvasTest() { UsePackagedAssets(); }

    void Show(const std::string& objects) {
        LoadObjects(R"({"name": "Ui", "components": {"Canvas": {}}, "children": [)" + objects +
                    "]}");
    }

    template <class T>
    static Ref<T> Get(const std::string& path) {
        return Find("Ui/" + path)->GetComponent<T>();
    }

    /// Writes fields as a clip does, behind the back of any setter.
    template <class T>
    static void Write(const std::string& path, std::string_view fields) {
        FromJsonOverwrite(Json::Parse(fields), *Get<T>(path));
    }

    /// Left, top, right and bottom, to the nearest pixel.
    static std::vector<int> Bounds(const std::string& path) {
        const Rect rect = Get<RectTransform>(path)->ScreenRect();
        return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.max.x),
                RoundToInt(rect.max.y)};
    }

    static void Resize(int width, int height) {
        GetScreen().width = width;
        GetScreen().height = height;
    }
};

} // namespace Testing
