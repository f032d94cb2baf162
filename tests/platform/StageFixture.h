#pragma once

#include "platform/Stage.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace platform {

/// A stage with a layout of the test's own and one picture, "dot", of 20 by 10 pixels.
class StageFixture : public testing::Test {
protected:
    StageFixture() {
        std::string pattern = testing::TempDir() + "quorvel-stage-XXXXXX";
        folder_ = mkdtemp(pattern.data());
        std::filesystem::create_directories(folder_ / "layouts");
        std::filesystem::create_directories(folder_ / "pictures");
        addPicture("dot", R"(<svg width="20" height="10"></svg>)");
    }
    ~StageFixture() override { std::filesystem::remove_all(folder_); }

    void addPicture(const std::string& name, const std::string& svg) {
        std::ofstream(folder_ / "pictures" / (name + ".svg")) << svg;
    }

    /// Shows the element, which is written on the file's second line; further pieces may follow it.
    Element& show(const std::string& element, const std::string& pieces = "") {
        tree.reset();
        std::ofstream(folder_ / "layouts/test.xml") << "<layouts><piece name='test'>\n"
                                                    << element << "</piece>" << pieces << "</layouts>";
        stage.emplace(folder_.string());
        tree = stage->build("test");
        stage->content().attach(*tree);
        return *tree;
    }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            stage->advanceFrame();
        }
    }

    DrawList painted() {
        DrawList list;
        stage->paint(list);
        return list;
    }

    /// A handler that writes its name into `heard`.
    Element::Handler note(const std::string& name) {
        return [this, name] { heard.push_back(name); };
    }

    std::optional<Stage> stage;
    Tree tree;
    std::vector<std::string> heard;

private:
    std::filesystem::path folder_;
};

} // namespace platform
