#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace zel {

class BatchArguments;
class BatchSession;

// One option of a zel-batch command: --name, followed by a value when it has
// a value name.
struct BatchOption {
    // What its value must be; the parser refuses any other.
    enum class Value { Text, Number, CompanyCode };

    const char *name;
    const char *valueName = nullptr; // shown in the usage; none for a flag
    bool required = false;
    Value value = Value::Text;
    const char *description = nullptr; // a line of the usage, when the command's own text does not say it

    // The option as typed: "--lote N".
    QString synopsis() const;
    // False when `text` is no value of its kind.
    bool accepts(const QString &text) const;
};

// One command of zel-batch, as the usage shows it and the parser reads it.
// `run` gets the arguments once every required option and argument is there,
// every value is of its kind and `check`, when the command has rules of its
// own, found nothing to refuse; it calls session.open() and stops with its
// code when that is not kSuccess, then does its job and returns the exit code.
struct BatchCommand {
    // The application object it needs: drawing reports needs a GUI one.
    enum class Application { Core, Gui };

    const char *name;
    std::vector<BatchOption> options;
    std::vector<const char *> arguments; // the names of the arguments after the options; "[NAME]" may be left out
    const char *description;             // what it does: lines of the usage
    int (*run)(BatchSession &session, const BatchArguments &arguments);
    // The reason of a usage error the declarations above cannot express.
    std::optional<QString> (*check)(const BatchArguments &arguments) = nullptr;
    Application application = Application::Core;

    // The command as typed: "remessa --empresa CODIGO --lote N [--substituir]".
    QString synopsis() const;
};

} // namespace zel
