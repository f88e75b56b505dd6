#include "app.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>
#include <clocale>

namespace tk {

void initApplication(QApplication& app, const QString& name)
{
    QApplication::setApplicationName(name);
    // Qt sets the C library's locale from the environment; numbers must keep their point.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));

    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // The windows ask for the fonts they were drawn with; where those are missing, fall
    // back to a font that has the Chinese glyphs rather than to boxes.
    const QStringList chinese = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                 QStringLiteral("Noto Sans SC")};
    for (const char* family : {"MS Sans Serif", "宋体", "新宋体", "SimSun", "NSimSun"})
        QFont::insertSubstitutions(QString::fromUtf8(family), chinese);
    QFont font = QApplication::font();
    font.setFamilies(QStringList{font.family()} + chinese);
    QApplication::setFont(font);
}

std::optional<QString> grabArgument(const QStringList& arguments)
{
    const qsizetype i = arguments.indexOf(QStringLiteral("--grab"));
    if (i < 0 || i + 1 >= arguments.size())
        return std::nullopt;
    return arguments.at(i + 1);
}

namespace {

QPixmap settledPicture(QWidget* widget)
{
    widget->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    return widget->grab();
}

}  // namespace

int grabAndExit(QWidget* window, const QString& path)
{
    return settledPicture(window).save(path, "PNG") ? 0 : 1;
}

void saveScreenshot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("SUITE_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const bool wasVisible = widget->isVisible();
    settledPicture(widget).save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG");
    if (!wasVisible)
        widget->hide();
}

}  // namespace tk
