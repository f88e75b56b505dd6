// The report view: its page, its drawing, and printing at the screen's size.

#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QScrollBar>

#include "common/ui/app.h"
#include "mecora/document/reportlayout.h"
#include "mecora/key/keyreport.h"
#include "mecora/key/keys.h"
#include "mecora/view/ui/reportpainter.h"
#include "shell_fixture.h"

namespace {

// The rows of an image that hold any dark pixel, as [first, last] bands.
std::vector<std::pair<int, int>> inkBands(const QImage& image, int* leftmost)
{
    std::vector<std::pair<int, int>> bands;
    *leftmost = image.width();
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ink = true;
                *leftmost = std::min(*leftmost, x);
            }
        if (!ink)
            continue;
        if (!bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.emplace_back(y, y);
    }
    return bands;
}

// A page of `size` view units at `dpi`, with the report printed on it.
QImage page(int dpi, const mecora::ScreenReport& report, QSize size = {300, 60})
{
    const double scale = dpi / 96.0;
    QImage image(int(size.width() * scale), int(size.height() * scale), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    EXPECT_TRUE(mecora::printReport(image, report));
    return image;
}

}  // namespace

TEST_F(ShellTest, ViewScrollsOverAFixedPage)
{
    start();
    CMecoraView* view = frame().context().view;
    ASSERT_NE(view, nullptr);
    view->resize(400, 300);
    settle();
    const QSize area = view->viewport()->size();
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 1000 - area.width());
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 1500 - area.height());
    EXPECT_EQ(view->verticalScrollBar()->pageStep(), 750);
    EXPECT_EQ(view->horizontalScrollBar()->pageStep(), 500);
    EXPECT_EQ(view->verticalScrollBar()->singleStep(), 15);
    EXPECT_EQ(view->horizontalScrollBar()->singleStep(), 10);

    // A new document shows an empty white page.
    const QImage shown = view->viewport()->grab().toImage();
    int left = 0;
    EXPECT_TRUE(inkBands(shown, &left).empty());
    EXPECT_EQ(QColor(shown.pixel(area.width() / 2, area.height() / 2)), QColor(Qt::white));
}

TEST(CMecoraView, EveryViewLetsGoOfADocumentThatGoes)
{
    auto document = std::make_unique<mecora::OpenDocument>(std::make_unique<CMecoraDoc>(), QStringLiteral("Mecora1"));
    std::vector<std::unique_ptr<CMecoraView>> views;
    for (int i = 0; i < 3; ++i)
        views.push_back(std::make_unique<CMecoraView>(document.get()));
    ASSERT_EQ(document->views().size(), 3);
    document.reset();
    for (const auto& view : views) {
        EXPECT_EQ(view->document(), nullptr);
        EXPECT_TRUE(view->report().empty());
    }
}

TEST_F(ShellTest, PrintPreviewClosesWithItsOwnButton)
{
    start();
    script.onModal([](QDialog* preview) {
        auto* close = preview->findChild<QAction*>(QStringLiteral("ID_61445"));
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->toolTip(), QStringLiteral("取消预阅"));
        EXPECT_EQ(close->statusTip(), QStringLiteral("关闭打印预览模式"));
        tk::saveScreenshot(preview, QStringLiteral("mecora_PrintPreview"));
        close->trigger();
        EXPECT_FALSE(preview->isVisible());
    });
    ASSERT_TRUE(frame().route(mecora::kFilePrintPreview));
    EXPECT_EQ(script.modalDialogs, QStringList{"PrintPreviewDialog"});
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(u'\n').toStdString();
}

TEST(ReportPainter, DrawsEachLineInItsOwnSixteenUnitsAndPrintsAtScreenSize)
{
    const mecora::ScreenReport report = {
        {"普通平键        ( GB1095_79 )", true}, {"", false}, {"轴径            d = 40", false}};
    // On the screen (96 dpi) and on a 300-dpi page the lines sit in the same places, the
    // page's scaled by 300/96: the title in [2, 18), the third line in [34, 50).
    for (const int dpi : {96, 300}) {
        const double scale = dpi / 96.0;
        int left = 0;
        const auto bands = inkBands(page(dpi, report), &left);
        ASSERT_EQ(bands.size(), 2u) << dpi;
        EXPECT_GE(bands[0].first, 2 * scale) << dpi;
        EXPECT_LT(bands[0].second, 18 * scale) << dpi;
        EXPECT_GE(bands[1].first, 34 * scale) << dpi;
        EXPECT_LT(bands[1].second, 50 * scale) << dpi;
        EXPECT_GE(left, 8 * scale) << dpi;
        EXPECT_LT(left, 12 * scale) << dpi;
    }
}

TEST(ReportPainter, PrintsALongReportWholeOnItsOnePage)
{
    // The longest report, 87 lines, ends 1394 units down: more than a page that is 1000
    // units high at screen size. All of it is printed, smaller, none of it cut off.
    mecora::ScreenReport report{{"拉伸弹簧", true}};
    for (int i = 1; i < 87; ++i)
        report.push_back({"第 " + std::to_string(i) + " 行", false});
    const QImage printed = page(300, report, {400, 1000});
    int left = 0;
    const auto bands = inkBands(printed, &left);
    ASSERT_EQ(bands.size(), 87u);
    EXPECT_LT(bands.back().second, printed.height());
    EXPECT_GT(bands.back().first, printed.height() * 9 / 10);  // shrunk only as far as needed
}

TEST_F(ShellTest, ShowsTheDesignTheDocumentIsAboutAndPrintsItAsOnePdfPage)
{
    start();
    CMecoraView* view = frame().context().view;
    CMecoraDoc& doc = *view->GetDocument();
    doc.BeginKeyDesign();
    std::unique_ptr<JIAN> key = mecora::createKey(5002);
    ASSERT_NE(key, nullptr);
    key->DesignKey(40, 80, 1);
    doc.SetWorkKey(std::move(key));
    doc.EndKeyDesign(true);
    view->viewport()->update();
    settle();

    const mecora::ScreenReport shown = view->report();
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown.front().title);
    const mecora::ScreenReport expected = mecora::keyScreenReport(*doc.m_pKey());
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].text, expected[i].text) << i;
    tk::saveScreenshot(&frame(), QStringLiteral("mecora_CMecoraView_guide_key"));

    // Printing goes through the same page: here into a PDF file, one page.
    const QString pdf = file("key.pdf");
    {
        QPdfWriter writer(pdf);
        EXPECT_TRUE(mecora::printReport(writer, view->report()));
    }
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    // A spring design started and cancelled: the document is about a spring it lacks.
    doc.BeginSpringDesign();
    doc.EndSpringDesign(false);
    EXPECT_TRUE(view->report().empty());
}
