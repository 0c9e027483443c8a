#pragma once
// The console: commands by name, run one line at a time, driving the application's frames with a fixed
// step. Scripts (--script FILE, or - for standard input) feed it lines; `#` starts a comment.
// The engine's own commands are registered here (see docs/console.md); the game adds its own commands
// and the sections of the dump.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Application.h"

namespace engine {

class Console {
public:
    struct Result {
        bool ok = true;
        std::string error;  // what went wrong, for the script's message
    };
    using Args = std::vector<std::string>;
    // `rest` is the text after the command name, untouched (for commands that take free text).
    using Command = std::function<Result(const Args& args, std::string_view rest)>;
    // A dump section writes one JSON value (object, array, number...) as text; an empty text leaves the
    // section out of the dump (what it shows is not in the scene).
    using DumpSection = std::function<std::string()>;

    Console(Application& app, double frameSeconds);

    void AddCommand(std::string name, Command command);
    // From now on `dump` writes only inside `folder` (an existing folder): any other path, and one that
    // leaves it through ".." or a link, is refused with the command's usage error. For running lines from
    // an untrusted source, whose paths could otherwise overwrite any file the process may write.
    void ConfineFilesTo(const std::string& folder);
    void AddDumpSection(std::string name, DumpSection section);

    Result RunLine(std::string_view line);
    // Runs every line; stops at the first failure with a message naming the line. Returns the exit status
    // (0, or 2 for a failing line).
    int RunScript(std::istream& in, std::string_view scriptName);

    void RunFrames(int64_t count);  // stops early once the application quits
    std::string Dump() const;       // the whole dump, pretty-printed JSON
    std::string Tree(const GameObject* root) const;
    GameObject* FindObject(std::string_view nameOrPath) const;

private:
    void AddEngineCommands();
    void Tap(GameObject& object);
    bool MayWrite(const std::string& path) const;

    Application& app_;
    double frameSeconds_;
    std::map<std::string, Command, std::less<>> commands_;
    std::vector<std::pair<std::string, DumpSection>> sections_;
    std::filesystem::path fileFolder_;  // empty: anywhere
};

}  // namespace engine
