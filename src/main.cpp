/*
 * Sets up the process, builds the objects the screens share, then runs the menu until it ends.
 * These objects are locals of main(), so they outlive the event loop and are destroyed in reverse
 * order.
 */
#include "ProgramScreens.h"
#include "app/AppContext.h"
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "app/screens/Menu.h"
#include "app/screens/ScreenRegistry.h"
#include "app/screens/WidgetMessages.h"
#include "base/Clock.h"
#include "base/FileSizeSignal.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

int main(int argc, char **argv)
{
    zel::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTranslator translator;
    if (translator.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);

    zel::WidgetMessages messages;
    zel::ScreenRegistry screens;
    zel::registerAllScreens(screens);
    // Needs the QApplication above, since applicationDirPath() depends on it.
    const zel::ProgramFolder::Choice folder = zel::ProgramFolder::choose(QCoreApplication::applicationDirPath());
    if (!folder.error.isEmpty()) {
        messages.show(zel::Message::error(folder.error));
        return 1;
    }
    const zel::SystemClock clock;
    zel::AppContext context(messages, screens, clock, folder.folder);
    // The registry and the context refer to each other: the context takes the registry when built,
    // so the registry gets its context only afterwards, before the menu is made.
    screens.setContext(&context);

    zel::Startup startup(context);
    zel::Menu menu(context, &startup);
    if (!menu.load())
        return 1;
    // Maximised also where no window manager does it.
    menu.setGeometry(menu.screen()->availableGeometry());
    menu.showMaximized();
    menu.activateWindow();
    menu.queueActivation();
    return app.exec();
}
