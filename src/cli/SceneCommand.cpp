#include "cli/SceneCommand.h"

#include "cli/CliArgs.h"
#include "model/EquationEntry.h"
#include "model/Startup.h"

#include <ostream>

namespace {

const OwnOption* findOwn(const std::vector<OwnOption>& own, const std::string& arg) {
    for (const OwnOption& option : own)
        if (arg == option.name)
            return &option;
    return nullptr;
}

// TEXT, the reading flags before it and the command's own options from the arguments that are not
// scene options; returns what is wrong, empty when all is good.
std::string readRest(const std::vector<std::string>& rest, const std::vector<OwnOption>& own,
                     std::optional<std::string>& text, TextReading& reading) {
    for (size_t k = 0; k < rest.size(); ++k) {
        const std::string& arg = rest[k];
        const bool marked = arg == EndOfOptions && k + 1 < rest.size();
        if (marked && text)
            return "unexpected argument '" + rest[k + 1] + "'";
        if (marked) {
            text = rest[++k];
            continue;
        }
        if (!text && readReadingFlag(arg, reading))
            continue;
        if (arg == StrictFlag)
            return std::string(StrictFlag) + " goes before TEXT";
        if (const OwnOption* option = findOwn(own, arg)) {
            if (k + 1 == rest.size())
                return option->missingValue;
            *option->value = rest[++k];
        } else if (arg.rfind("--", 0) == 0) {
            return "unknown option '" + arg + "'";
        } else if (text) {
            return "unexpected argument '" + arg + "'";
        } else {
            text = arg;
        }
    }
    return text ? std::string() : "expected the equation TEXT";
}

} // namespace

std::optional<SceneRequest> readSceneRequest(const std::string& command,
                                             const std::vector<std::string>& args,
                                             const std::vector<OwnOption>& own, std::ostream& err) {
    const SceneOptionsParse parsed = parseSceneOptions(args);
    if (!parsed.error.empty()) {
        err << parsed.error << "\n";
        return std::nullopt;
    }
    std::optional<std::string> text;
    TextReading reading;
    if (const std::string error = readRest(parsed.rest, own, text, reading); !error.empty()) {
        usageError(err, command, error);
        return std::nullopt;
    }
    return SceneRequest{parsed.options, *text, reading};
}

std::unique_ptr<SceneState> drawRequestedScene(const std::string& command,
                                               const SceneRequest& request, CliIo io) {
    auto scene = std::make_unique<SceneState>();
    startUp(*scene);
    applySceneOptions(*scene, request.options);
    setMathRules(*scene, request.reading.rules);
    const std::string typed = readTextArg(request.text, io.in);
    if (const auto refusal = lengthRefusal(typed)) {
        io.err << "orvex-cli " << command << ": " << *refusal << "\n";
        return nullptr;
    }
    if (!drawEquation(*scene, textToRead(typed, request.reading.relaxed, command, io.err))) {
        reportRefusal(io.err, command, scene->Eq, typed);
        return nullptr;
    }
    applySurfaceOptions(*scene, request.options);
    return scene;
}
