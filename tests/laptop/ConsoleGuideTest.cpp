// The console guide names the scene's controls: every path its tables of controls give is looked up in the
// real scene, so that a script written from the guide finds what it names.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/EditManager.h"
#include "laptop/GameFileManager.h"
#include "tests/laptop/DesktopFixture.h"

namespace {

struct Token {
    std::string text;
    size_t end = 0;  // just past the closing backtick
};

// The backticked name starting at `at` (its opening backtick), if there is one.
bool ReadToken(const std::string& s, size_t at, Token& token) {
    if (at >= s.size() || s[at] != '`') return false;
    const size_t close = s.find('`', at + 1);
    if (close == std::string::npos) return false;
    token = {s.substr(at + 1, close - at - 1), close + 1};
    return true;
}

// A name with a stand-in (`<ID>`, `Lane0` … `Lane3`) or words names no one object.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find_first_of("<> \"'=.:()|") == std::string::npos &&
           name.find("…") == std::string::npos;
}

// The names listed right after a name in " (`a`, `b`, ...": as many as follow each other with ", ".
std::vector<std::string> ChildrenAfter(const std::string& s, size_t end) {
    std::vector<std::string> children;
    if (s.compare(end, 2, " (") != 0) return children;
    Token item;
    for (size_t at = end + 2; ReadToken(s, at, item); at = item.end + 2) {
        if (IsPlainName(item.text)) children.push_back(item.text);
        if (s.compare(item.end, 2, ", ") != 0) break;
    }
    return children;
}

std::string Joined(const std::string& parent, const std::string& child) { return parent + "/" + child; }

// "…/B/C" after "A/X/B2/Y": the earlier path with as many trailing parts replaced.
std::string Continued(const std::string& previous, const std::string& tail) {
    const std::string rest = tail.substr(tail.find('/') + 1);
    std::string base = previous;
    for (size_t parts = std::count(rest.begin(), rest.end(), '/') + 1; parts > 0; --parts)
        base = base.substr(0, base.rfind('/'));
    return Joined(base, rest);
}

struct Row {
    std::string paths, text;
};

std::vector<Row> ControlTables() {
    std::ifstream file(std::string(UPNEST_SOURCE_DIR) + "/docs/console.md");
    std::vector<Row> rows;
    bool inSection = false;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("## ")) inSection = line == "## The scene's controls";
        if (!inSection || !line.starts_with("| `")) continue;
        const size_t split = line.find(" | ", 2);
        rows.push_back({line.substr(2, split - 2), split == std::string::npos ? "" : line.substr(split + 3)});
    }
    return rows;
}

class ConsoleGuideTest : public DesktopFixture {
protected:
    bool Exists(const std::string& path) const {
        return app_->scene().FindIncludingInactive(path) != nullptr;
    }
    // The object under `root` whose path ends with `name` ("Pages/UploadPage" for "UploadPage").
    std::string Below(const std::string& root, const std::string& name) const {
        if (Exists(Joined(root, name))) return Joined(root, name);
        const engine::GameObject* top = app_->scene().FindIncludingInactive(root);
        std::vector<std::pair<const engine::GameObject*, std::string>> open{{top, root}};
        while (top && !open.empty()) {
            const auto [object, path] = open.back();
            open.pop_back();
            for (const engine::Transform* child : object->transform().children()) {
                const std::string childPath = Joined(path, child->gameObject().name);
                if (childPath.ends_with("/" + name)) return childPath;
                open.emplace_back(&child->gameObject(), childPath);
            }
        }
        return Joined(root, name);
    }
};

TEST_F(ConsoleGuideTest, EveryControlTheGuideNamesIsInTheScene) {
    // Lr's lists and the site's raw-video list make their items at each opening: one item each, opened.
    Find<GameFileManager>()->gameFiles.emplace_back(0, 3, 10);
    Find<EditManager>()->CreateRawVideo(50);
    Object("ScreenCanvas/ZodadivoWindow").SetActive(true);
    Run("frames 1");
    Run("type ScreenCanvas/ZodadivoWindow/Content/EnterNamePanel/Box/NameInput 小窝");
    Run("tap ScreenCanvas/ZodadivoWindow/Content/EnterNamePanel/Box/ConfirmButton");
    Run("tap ScreenCanvas/ZodadivoWindow/Content/TopBar/UploadTab");
    Run("tap ScreenCanvas/ZodadivoWindow/Content/Pages/UploadPage/UploadIcon");
    Object("ScreenCanvas/LrWindow").SetActive(true);
    Run("frames 1");
    for (const char* list : {"ChooseFilePanel", "RawVideoPanel"})
        Object("ScreenCanvas/LrWindow/Content/" + std::string(list)).SetActive(true);
    Run("frames 1");

    const std::vector<Row> rows = ControlTables();
    ASSERT_GT(rows.size(), 20u) << "the guide's tables of controls";
    size_t looked = 0;
    for (const Row& row : rows) {
        std::vector<std::string> paths;
        std::string root, previous;
        Token token;
        for (size_t at = row.paths.find('`'); ReadToken(row.paths, at, token); at = row.paths.find('`', at)) {
            std::string path = token.text;
            if (path.starts_with("…/") || path.starts_with(".../")) path = Continued(previous, path);
            if (IsPlainName(path)) {
                paths.push_back(path);
                if (root.empty()) root = path;
                for (const std::string& child : ChildrenAfter(row.paths, token.end))
                    paths.push_back(Joined(path, child));
            }
            previous = path;
            // Past the list of children, to the next name of this column.
            const size_t close =
                row.paths.compare(token.end, 2, " (") == 0 ? row.paths.find(')', token.end) : token.end;
            at = close == std::string::npos ? row.paths.size() : close;
        }
        // In the description, a name with its children listed is a part of the row's object.
        for (size_t at = row.text.find('`'); !root.empty() && ReadToken(row.text, at, token);
             at = row.text.find('`', token.end)) {
            const std::vector<std::string> children = ChildrenAfter(row.text, token.end);
            if (children.empty() || !IsPlainName(token.text)) continue;
            const std::string head = Below(root, token.text);
            for (const std::string& child : children) paths.push_back(Joined(head, child));
        }
        for (const std::string& path : paths) {
            EXPECT_TRUE(Exists(path)) << path;
            ++looked;
        }
    }
    EXPECT_GT(looked, 60u);
}

}  // namespace
