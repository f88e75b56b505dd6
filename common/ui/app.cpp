#include "app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "common/translate.h"
#include "common/ui/accessiblenames.h"
#include "common/ui/appicon.h"
#include "common/ui/consoletoolkit.h"
#include "common/ui/helpwindow.h"
#include "common/ui/language.h"
#include "common/ui/picturefile.h"

namespace tk {
namespace {

// The texts of Qt's dialogs that its Chinese translation (6.4) leaves in English: the type
// column of the file dialogs.
class QtGapsTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        static const struct {
            const char* context;
            const char* source;
            const char* chinese;
        } kTexts[] = {
            {"QAbstractFileIconProvider", "Folder", "文件夹"},
            {"QAbstractFileIconProvider", "Drive", "驱动器"},
            {"QAbstractFileIconProvider", "File", "文件"},
            {"QAbstractFileIconProvider", "%1 File", "%1 文件"},
        };
        for (const auto& t : kTexts)
            if (qstrcmp(context, t.context) == 0 && qstrcmp(sourceText, t.source) == 0)
                return QString::fromUtf8(t.chinese);
        return {};
    }
};

}  // namespace

void initApplication(QApplication& app, const QString& name)
{
    QApplication::setApplicationName(name);
    // Qt sets the C library's locale from the environment; numbers must keep their point.
    std::setlocale(LC_NUMERIC, "C");
    if (uiLanguage() == QLatin1String("en")) {
        // Qt's own dialogs are written in English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    } else {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        // Qt's own dialogs speak Chinese whatever the system's locale: its translations, and
        // ours for the few texts that its Chinese file lacks.
        auto* translator = new QTranslator(&app);
        if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(translator);
        QApplication::installTranslator(new QtGapsTranslator(&app));
    }

    // The windows ask for the fonts they were drawn with; where those are missing, the
    // Chinese font stands in, and it is the application's font too, so that every text is
    // drawn in one font that has a visible glyph for every character the programs show.
    for (const char* family : {"MS Sans Serif", "宋体", "新宋体", "SimSun", "NSimSun"})
        QFont::insertSubstitutions(QString::fromUtf8(family), chineseFontFamilies());
    QFont font = QApplication::font();
    font.setFamilies(chineseFontFamilies());
    QApplication::setFont(font);

    nameControlsOfEveryWindow(app);
    installHelpKey(app);
}

QStringList chineseFontFamilies()
{
    // Noto Sans CJK SC first: WenQuanYi Micro Hei claims some signs (℃) but draws nothing
    // for them, so it only stands in where Noto is not installed.
    return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC"), QStringLiteral("WenQuanYi Micro Hei")};
}

QStringList chineseFixedFontFamilies()
{
    return {QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Noto Sans CJK SC"),
            QStringLiteral("WenQuanYi Micro Hei Mono"), QStringLiteral("WenQuanYi Micro Hei")};
}

std::optional<QString> grabArgument(const QStringList& arguments)
{
    const qsizetype i = arguments.indexOf(QStringLiteral("--grab"));
    if (i < 0 || i + 1 >= arguments.size())
        return std::nullopt;
    // Nobody looks at the screen while a picture is taken: a message box would wait forever.
    answerOnStandardError();
    return arguments.at(i + 1);
}

namespace {

void showSettled(QWidget* widget)
{
    widget->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

QPixmap settledPicture(QWidget* widget)
{
    showSettled(widget);
    return widget->grab();
}

// The picture of a top-level window just shown. Offscreen, the window has been painted into
// its backing store by then, and the platform hands that image over: painting every widget a
// second time for QWidget::grab() was a good part of a program's start under "--grab". On a
// real display something else may lie on top of the window, so there it is painted again;
// and at a scale factor the platform's picture comes in logical pixels, so again.
QImage shownWindowPicture(QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen") || !window->isWindow() ||
        window->devicePixelRatioF() != 1.0)
        return settledPicture(window).toImage();
    showSettled(window);
    return window->screen()->grabWindow(window->winId()).toImage();
}

}  // namespace

int grabAndExit(QWidget* window, const QString& path)
{
    if (savePicture(shownWindowPicture(window), path))
        return 0;
    const QFileInfo file(path);
    const QString why =
        file.absoluteDir().exists()
            ? QCoreApplication::translate("tk", "无法写入截图文件“%1”。").arg(QDir::toNativeSeparators(path))
            : QCoreApplication::translate("tk", "无法写入截图文件“%1”：文件夹“%2”不存在。")
                  .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(file.absolutePath()));
    std::cerr << why.toStdString() << std::endl;
    return 1;
}

int WindowStart::run(QWidget& window) const
{
    if (grab)
        return grabAndExit(&window, *grab);
    window.show();
    return QApplication::exec();
}

namespace {

// While programMain answers the command line in English: the console application that carries
// the translations, and the program's name.
std::unique_ptr<QCoreApplication>& consoleApplication()
{
    static std::unique_ptr<QCoreApplication> application;
    return application;
}

QString& programName()
{
    static QString name;
    return name;
}

}  // namespace

std::unique_ptr<QApplication> makeBatchApplication(int& argc, char** argv)
{
    const bool english = consoleApplication() != nullptr;
    consoleApplication().reset();
    auto app = std::make_unique<QApplication>(argc, argv);
    if (english)
        installLanguage(programName(), QStringLiteral("en"));
    return app;
}

int programMain(int argc, char** argv, const common::ProgramCommandLine& commandLine, const WindowFactory& openWindow)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string refusal;
    const std::optional<std::string> language = common::takeLanguageOption(arguments, refusal);
    if (!refusal.empty()) {
        std::cerr << commandLine.name << ": " << refusal << '\n';
        return 2;
    }
    QString name = QString::fromStdString(commandLine.name);
    name[0] = name[0].toUpper();
    if (language == "en") {
        // The help and the batch jobs answer in English too: their texts need the translations,
        // which need an application of their own until the window's is made.
        consoleApplication() = std::make_unique<QCoreApplication>(argc, argv);
        programName() = name;
        installLanguage(name, QStringLiteral("en"));
        const auto status = common::runCommandLine(commandLine, arguments, std::cout, std::cerr);
        // A batch job may have made its own application in the console one's place.
        if (QCoreApplication::instance() == consoleApplication().get())
            installLanguage(name, QStringLiteral("zh"));
        consoleApplication().reset();
        if (status)
            return *status;
    } else if (const auto status = common::runCommandLine(commandLine, arguments, std::cout, std::cerr)) {
        return *status;
    }

    QApplication app(argc, argv);
    // The command line's language, or the one chosen in the Language menu last time.
    installLanguage(name, language ? QString::fromStdString(*language) : savedLanguage(name));
    initApplication(app, name);
    setDesktopIdentity(QStringLiteral("org.mechdesignsuite.") + name);

    WindowStart start;
    start.arguments = QApplication::arguments().mid(1);
    for (qsizetype i = start.arguments.indexOf(QStringLiteral("--lang")); i >= 0;
         i = start.arguments.indexOf(QStringLiteral("--lang")))
        start.arguments.remove(i, std::min<qsizetype>(2, start.arguments.size() - i));
    start.arguments.removeIf([](const QString& a) { return a.startsWith(QStringLiteral("--lang=")); });
    start.grab = grabArgument(start.arguments);
    if (start.grab)
        start.arguments.remove(start.arguments.indexOf(QStringLiteral("--grab")), 2);
    return openWindow(start);
}

void saveScreenshot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("SUITE_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const bool wasVisible = widget->isVisible();
    savePicture(settledPicture(widget).toImage(), QDir(folder).filePath(name + QStringLiteral(".png")));
    if (!wasVisible)
        widget->hide();
}

}  // namespace tk
