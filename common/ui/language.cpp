/*
 * Keeps the running interface language in one process-wide string, swaps Qt translators in and
 * out, and stores each program's chosen language in its settings. installLanguage is the only
 * writer of that string; uiLanguage reads it, and the help window uses it to pick its guide. The
 * menus built here never switch language live: a choice is saved with saveLanguage, and the user
 * is offered a new process of the same program, started without any language option, after which
 * this one closes its windows.
 */
#include "language.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTranslator>
#include <algorithm>
#include <utility>

#include "common/cmdline.h"
#include "common/translate.h"
#include "common/ui/helpwindow.h"
#include "common/ui/toolkit.h"

namespace tk {

namespace {

QString& currentLanguage()
{
    // Starts as "zh", the language the source texts are written in, so anything that runs before
    // installLanguage sees Chinese.
    static QString language = QStringLiteral("zh");
    return language;
}

// Keyed by the lower-cased program name, so each program keeps its own language choice.
QSettings settingsOf(const QString& program) { return QSettings(QStringLiteral("MechDesignSuite"), program.toLower()); }

// Handed to common::setTranslateFunction so texts from code outside Qt go through the installed Qt
// translators.
std::string translated(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

QString uiLanguage() { return currentLanguage(); }

QString installLanguage(const QString& program, const QString& language)
{
    // The translators of the language installed before, if any, are ours to take back.
    static QList<QPointer<QTranslator>> installed;
    const QString name = program.toLower();
    if (language == QLatin1String("zh")) {
        for (const QPointer<QTranslator>& translator : std::as_const(installed))
            if (translator) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        installed.clear();
        common::setTranslateFunction(nullptr);
        currentLanguage() = language;
        return language;
    }
    // A program's translations may come in several files, one per library that has texts
    // ("mecora_key_en.qm", "mecora_spring_en.qm", ...): every one built into the program is
    // loaded, and the program is translated when one of them is its own.
    const QStringList files =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*_%1.qm").arg(language)}, QDir::Files, QDir::Name);
    const bool ours = std::any_of(files.begin(), files.end(), [&](const QString& file) {
        return file.startsWith(name + QLatin1Char('_')) && file != QStringLiteral("common_%1.qm").arg(language);
    });
    if (language != QLatin1String("en") || !ours)
        return currentLanguage();
    // Each translator is parented to the application; one that fails to load or install is deleted
    // at once and not recorded.
    for (const QString& file : files) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QStringLiteral(":/i18n/") + file) && QCoreApplication::installTranslator(translator))
            installed.append(translator);
        else
            delete translator;
    }
    // The switch happens even if some of the files failed to load.
    common::setTranslateFunction(translated);
    currentLanguage() = language;
    return language;
}

QString savedLanguage(const QString& program)
{
    const QString language = settingsOf(program).value(QStringLiteral("language")).toString();
    // Any stored value other than "en", an empty one included, reads as "zh".
    return language == QLatin1String("en") ? language : QStringLiteral("zh");
}

void saveLanguage(const QString& program, const QString& language)
{
    settingsOf(program).setValue(QStringLiteral("language"), language);
}

QMenu* languageMenu(QWidget* parent)
{
    auto* menu = new QMenu(QStringLiteral("语言 / &Language"), parent);
    menu->setObjectName(QStringLiteral("languageMenu"));
    // An exclusive QActionGroup unchecks the other entry; the initial check mark shows the running
    // language, not the saved one.
    auto* group = new QActionGroup(menu);
    const struct {
        const char* code;
        const char* name;
    } languages[] = {{"zh", "中文"}, {"en", "English"}};
    for (const auto& l : languages) {
        QAction* action = menu->addAction(QString::fromUtf8(l.name));
        action->setObjectName(QStringLiteral("language_") + QLatin1String(l.code));
        action->setCheckable(true);
        action->setChecked(uiLanguage() == QLatin1String(l.code));
        group->addAction(action);
        const QString code = QString::fromLatin1(l.code);
        QObject::connect(action, &QAction::triggered, parent, [parent, code] {
            const QString program = QApplication::applicationName();
            // Only a choice that is both running and saved does nothing; picking the running
            // language after another was saved saves it again and offers the restart.
            if (code == uiLanguage() && savedLanguage(program) == code)
                return;
            saveLanguage(program, code);
            const QString question =
                QCoreApplication::translate("tk::languageMenu",
                                            "界面语言已改为 %1, 下次启动时生效。现在重新启动程序吗?")
                    .arg(code == QLatin1String("en") ? QStringLiteral("English") : QStringLiteral("中文"));
            // Answering anything but Yes still keeps the choice saved for the next start.
            if (message(parent, question, QApplication::applicationName(), Icon::Question, Buttons::YesNo) !=
                Reply::Yes)
                return;
            // The same program again, in the language it now starts with: a --lang of this
            // run's command line would overrule the choice.
            std::vector<std::string> kept;
            for (const QString& argument : QCoreApplication::arguments().mid(1))
                kept.push_back(argument.toStdString());
            std::string refusal;
            // mid(1) drops the program path, and takeLanguageOption strips any language option
            // from the copied arguments so the new process reads the saved choice.
            common::takeLanguageOption(kept, refusal);
            QStringList arguments;
            for (const std::string& argument : kept)
                arguments << QString::fromStdString(argument);
            // Windows close only when the new process started; if startDetached fails, this
            // program keeps running in its current language.
            if (QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments))
                QApplication::closeAllWindows();
        });
    }
    return menu;
}

QMenuBar* helpMenuBar(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("menuBar"));
    QMenu* help = bar->addMenu(QCoreApplication::translate("tk::helpMenuBar", "帮助(&H)"));
    help->setObjectName(QStringLiteral("helpMenu"));
    QAction* guide = help->addAction(QCoreApplication::translate("tk::helpMenuBar", "用户指南(&H)"));
    guide->setObjectName(QStringLiteral("userGuide"));
    // F1 itself is the application's (installHelpKey): the menu only shows it.
    guide->setText(guide->text() + QStringLiteral("\tF1"));
    // This opens the section for the window that owns the bar, whereas F1 starts from the widget
    // that receives the key.
    QObject::connect(guide, &QAction::triggered, window,
                     [window] { HelpWindow::instance()->showSection(helpSectionFor(window)); });
    help->addMenu(languageMenu(window));
    return bar;
}

}  // namespace tk
