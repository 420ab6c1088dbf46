#pragma once

#include <QString>
#include <vector>

namespace zel {

class BatchArguments;
class BatchSession;

// One option of a zel-batch command: --name, followed by a value when it has
// a value name.
struct BatchOption {
    const char *name;
    const char *valueName = nullptr; // shown in the usage; none for a flag
    bool required = false;
    const char *description = nullptr; // a line of the usage, when the command's own text does not say it

    // The option as typed: "--lote N".
    QString synopsis() const;
};

// One command of zel-batch, as the usage shows it and the parser reads it.
// `run` gets the arguments once every required option and argument is there;
// it checks their values (BatchArguments::invalidValue), then calls
// session.open() and stops with its code when that is not kSuccess, then
// does its job and returns the exit code.
struct BatchCommand {
    // The application object it needs: drawing reports needs a GUI one.
    enum class Application { Core, Gui };

    const char *name;
    std::vector<BatchOption> options;
    std::vector<const char *> arguments; // the names of the arguments after the options; "[NAME]" may be left out
    const char *description;             // what it does, one line of the usage
    int (*run)(BatchSession &session, const BatchArguments &arguments);
    Application application = Application::Core;

    // The command as typed: "remessa --empresa CODIGO --lote N [--substituir]".
    QString synopsis() const;
};

} // namespace zel
