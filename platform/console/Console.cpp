/*
 * Turns lines of text into actions on a running application. RunScript feeds lines to RunLine,
 * which cuts the comment, splits off the command name, looks it up in the command map and returns
 * the handler's Result; the first failing Result ends the script. Commands that let time pass go
 * through RunFrames, which runs whole frames of one fixed step until the count is reached or the
 * application quits. The touch and key commands queue input without running a frame, so a script
 * has to run frames after them. Dump and Tree report the state as text.
 */
#include "platform/console/Console.h"

#include <cxxabi.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <istream>
#include <memory>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/ParseNumber.h"
#include "platform/console/DumpJson.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

constexpr int kTapFinger = 9;  // the console's own finger, apart from the window's

Console::Result Fail(std::string message) { return {false, std::move(message)}; }

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string TypeName(const Component& c) {
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, hence the std::free deleter. If demangling fails,
    // the raw typeid name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 ? name.get() : typeid(c).name();
    if (text.rfind("engine::", 0) == 0) text.erase(0, 8);
    return text;
}

void TreeLines(const GameObject& object, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += object.name;
    out += object.activeSelf() ? " [on]" : " [off]";
    for (const auto& c : object.components()) {
        out += ' ';
        out += TypeName(*c);
        if (const auto* text = dynamic_cast<const Text*>(c.get())) {
            out += "=\"";
            out += text->text;
            out += '"';
        }
    }
    out += "\n";
    // Children follow their parent, two spaces deeper for each level, so a grandchild of the root
    // starts after four spaces.
    for (const Transform* child : object.transform().children()) TreeLines(child->gameObject(), depth + 1, out);
}

std::optional<KeyCode> ParseKey(const std::string& name) {
    if (name == "space") return KeyCode::Space;
    if (name == "escape") return KeyCode::Escape;
    return std::nullopt;
}

std::optional<TouchPhase> ParsePhase(const std::string& name) {
    if (name == "began") return TouchPhase::Began;
    if (name == "moved") return TouchPhase::Moved;
    if (name == "stationary") return TouchPhase::Stationary;
    if (name == "ended") return TouchPhase::Ended;
    return std::nullopt;
}

// Dropping '\r' lets scripts with CRLF line ends work: "quit\r" becomes "quit". A blank text must
// return early, since substr with npos as its start would throw.
std::string_view Trim(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

Console::Console(Application& app, double frameSeconds) : app_(app), frameSeconds_(frameSeconds) {
    AddEngineCommands();
}

// A name already registered is replaced, so a command added after construction can take the place
// of an engine command.
void Console::AddCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

// canonical() throws when the folder does not exist, and the earlier setting then stays. The
// stored path has its links resolved, which the comparison in MayWrite relies on.
void Console::ConfineFilesTo(const std::string& folder) { fileFolder_ = std::filesystem::canonical(folder); }

bool Console::MayWrite(const std::string& path) const {
    if (fileFolder_.empty()) return true;
    std::error_code ec;
    // weakly_canonical accepts a file that does not exist yet, but still resolves links and ".."
    // in the path.
    const std::filesystem::path full =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    if (ec || full == fileFolder_) return false;
    const auto [folderEnd, fullEnd] =
        std::mismatch(fileFolder_.begin(), fileFolder_.end(), full.begin(), full.end());
    return folderEnd == fileFolder_.end();
}

void Console::AddDumpSection(std::string name, DumpSection section) {
    sections_.emplace_back(std::move(name), std::move(section));
}

Console::Result Console::RunLine(std::string_view line) {
    // The cut at '#' comes before anything else, so free text cannot contain that character. For
    // "tap Shop Button # open" the name is "tap", rest is "Shop Button" and args holds two words.
    line = Trim(line.substr(0, line.find('#')));
    // Blank and comment-only lines succeed without doing anything.
    if (line.empty()) return {};
    const size_t space = line.find_first_of(" \t");
    const std::string_view name = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
    auto it = commands_.find(name);
    if (it == commands_.end()) return Fail("unknown command '" + std::string(name) + "'");
    Args args = SplitWords(rest);
    return it->second(args, rest);
}

int Console::RunScript(std::istream& in, std::string_view scriptName) {
    std::string line;
    // Every line read is counted, blank ones included, so the number in the message matches the
    // script. A quit ends the loop without an error, and the status is 0.
    for (int number = 1; std::getline(in, line) && !app_.quitRequested(); ++number) {
        const Result r = RunLine(line);
        if (!r.ok) {
            LogError(std::string(scriptName) + ":" + std::to_string(number) + ": " + r.error);
            return 2;
        }
    }
    return 0;
}

void Console::RunFrames(int64_t count) {
    for (int64_t i = 0; i < count && !app_.quitRequested(); ++i) app_.RunFrame(frameSeconds_);
}

GameObject* Console::FindObject(std::string_view nameOrPath) const {
    return app_.scene().FindIncludingInactive(nameOrPath);
}

// Presses and releases at the object's centre, in two separate frames so that each frame gets one
// of the events. The position is taken once, before the press, so the release lands on the same
// point even if the object moves in between. A world canvas gets its events through the
// EventSystem, and everything else through the touch queue.
void Console::Tap(GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const glm::vec2 pixel = rect ? rect->PixelRect().center() : glm::vec2(0.0f);
    Canvas* canvas = rect ? rect->canvas() : nullptr;
    EventSystem* events = app_.scene().FindObjectOfType<EventSystem>();
    const bool world = canvas && canvas->mode == Canvas::Mode::World;
    if (world && events) events->QueueCanvasPointer(*canvas, kTapFinger, TouchPhase::Began, pixel);
    if (!world) Input::QueueTouch(kTapFinger, TouchPhase::Began, pixel);
    RunFrames(1);
    if (world && events) events->QueueCanvasPointer(*canvas, kTapFinger, TouchPhase::Ended, pixel);
    if (!world) Input::QueueTouch(kTapFinger, TouchPhase::Ended, pixel);
    RunFrames(1);
}

std::string Console::Tree(const GameObject* root) const {
    std::string out;
    if (root) {
        TreeLines(*root, 0, out);
    } else {
        for (const GameObject* o : app_.scene().Roots()) TreeLines(*o, 0, out);
    }
    return out;
}

std::string Console::Dump() const {
    return WriteDumpJson([this](DumpWriter& w) {
        w.StartObject();
        w.Key("time");
        w.Double(Time::timeSinceLevelLoad);
        w.Key("frame");
        w.Int64(Time::frameCount);
        for (const auto& [name, section] : sections_) {
            // The section runs before its key is written, because an empty result must leave no
            // key without a value.
            const std::string value = section();
            if (value.empty()) continue;
            w.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
            // The section's text is copied as it stands: the writer neither checks it nor indents
            // it to this depth.
            w.RawValue(value.data(), value.size(), rapidjson::kObjectType);
        }
        w.Key("log");
        w.StartArray();
        for (const LogLine& line : LogLines()) {
            w.StartObject();
            w.Key("level");
            w.String(LogLevelName(line.level));
            w.Key("text");
            WriteDumpString(w, line.text);
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
    }) + "\n";
}

void Console::AddEngineCommands() {
    AddCommand("wait", [this](const Args& a, std::string_view) {
        double seconds = 0;
        if (a.size() != 1 || !ParseNumber(a[0], seconds) || seconds < 0) return Fail("usage: wait SECONDS");
        // More frames than a 64-bit count holds is not a number of frames (and no cast makes it one).
        const double frames = std::ceil(seconds / frameSeconds_ - 1e-9);
        // Written as a negated "less than" so that NaN is refused too.
        if (!(frames < 0x1p63)) return Fail("usage: wait SECONDS");
        RunFrames(static_cast<int64_t>(frames));
        return Result{};
    });
    AddCommand("frames", [this](const Args& a, std::string_view) {
        int64_t n = 0;
        if (a.size() != 1 || !ParseNumber(a[0], n) || n < 0) return Fail("usage: frames N");
        RunFrames(n);
        return Result{};
    });
    AddCommand("tap", [this](const Args& a, std::string_view rest) {
        if (a.empty()) return Fail("usage: tap NAME");
        // Looks up rest and not a[0], so object names may contain spaces.
        GameObject* object = FindObject(rest);
        if (!object) return Fail("unknown object '" + std::string(rest) + "'");
        Tap(*object);
        return Result{};
    });
    AddCommand("touch", [](const Args& a, std::string_view) {
        const auto phase = a.size() == 4 ? ParsePhase(a[0]) : std::nullopt;
        int64_t finger = 0;
        double x = 0, y = 0;
        // A wrong number of arguments leaves phase empty, and the test then stops before it reads
        // a[1] to a[3].
        if (!phase || !ParseNumber(a[1], finger) || !ParseNumber(a[2], x) || !ParseNumber(a[3], y))
            return Fail("usage: touch began|moved|stationary|ended FINGER X Y");
        Input::QueueTouch(static_cast<int>(finger), *phase, {static_cast<float>(x), static_cast<float>(y)});
        return Result{};
    });
    AddCommand("key", [](const Args& a, std::string_view) {
        const auto key = a.size() == 2 ? ParseKey(a[1]) : std::nullopt;
        if (!key || (a[0] != "down" && a[0] != "up")) return Fail("usage: key down|up space|escape");
        Input::QueueKey(*key, a[0] == "down");
        return Result{};
    });
    AddCommand("type", [this](const Args& a, std::string_view rest) {
        if (a.empty()) return Fail("usage: type NAME TEXT");
        GameObject* object = FindObject(a[0]);
        if (!object) return Fail("unknown object '" + a[0] + "'");
        auto* field = object->GetComponent<InputField>();
        if (!field) return Fail("'" + a[0] + "' is not a text input");
        // Takes the text from rest, not from the split words, to keep inner spacing: "type Name
        // Ann  Lee" types "Ann  Lee" with both spaces. The object name is the first word alone, so
        // it cannot contain spaces here. With no text after the name, the field is set to empty.
        const std::string_view text = Trim(rest.substr(a[0].size()));
        field->SetTextAsTyped(std::string(text));
        return Result{};
    });
    AddCommand("dump", [this](const Args& a, std::string_view) {
        // The path is checked before the stream is opened, because opening already empties an
        // existing file.
        if (a.size() != 1 || !MayWrite(a[0])) return Fail("usage: dump FILE");
        std::ofstream out(a[0], std::ios::binary);
        out << Dump();
        if (!out) return Fail("cannot write '" + a[0] + "'");
        return Result{};
    });
    AddCommand("tree", [this](const Args& a, std::string_view rest) {
        const GameObject* root = nullptr;
        // Without arguments root stays null, and Tree then lists every root object of the scene.
        if (!a.empty() && !(root = FindObject(rest))) return Fail("unknown object '" + std::string(rest) + "'");
        std::fputs(Tree(root).c_str(), stdout);
        std::fflush(stdout);
        return Result{};
    });
    // The command itself stops nothing: the loops in RunFrames and RunScript test quitRequested()
    // before each further frame or line.
    AddCommand("quit", [this](const Args&, std::string_view) {
        app_.Quit();
        return Result{};
    });
}

}  // namespace engine
