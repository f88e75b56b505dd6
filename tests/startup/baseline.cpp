// The yardstick of start-up time: the smallest window of the kind the programs open (a main
// window with a menu bar and a line of Chinese text, in the same font), answering
// "--grab FILE.png" with the same picture-taking as the programs. The start-up benchmark
// compares every program's start with this one's.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "common/ui/app.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFont font = QApplication::font();
    font.setFamilies(tk::chineseFontFamilies());
    QApplication::setFont(font);

    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("文件(&F)"));
    window.setCentralWidget(new QLabel(QStringLiteral("机械零件设计：键、螺纹、齿轮与弹簧")));
    if (const auto path = tk::grabArgument(QApplication::arguments()))
        return tk::grabAndExit(&window, *path);
    window.show();
    return QApplication::exec();
}
