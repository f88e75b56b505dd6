/*
 * Turns an accepted candidate into drawable geometry. Shafts are laid on one line at the running
 * sum of centre distances, and each stage's pinion and wheel get pitch circles at the helix angle
 * from stageFit. In three- and four-stage trains, it also records the clearance outline between
 * each wheel and the pinion two stages on. It ends with a bounding box over everything, and two
 * helpers format the clearance and centre-distance captions.
 */
#include "trainpicture.h"

#include <algorithm>

#include "cogalloc/results.h"
#include "common/numtext.h"
#include "common/strformat.h"
#include "common/translate.h"

namespace cogalloc {

TrainPicture trainPicture(const SearchInput& in, const Candidate& z)
{
    TrainPicture picture;
    double x = 0;
    picture.shafts.push_back(x);
    for (int k = 0; k < in.n; ++k) {
        const auto i = static_cast<size_t>(k);
        const StageFit fit = stageFit(in, k, z);
        // A pair that cannot fit is drawn at cosβ = 1, straight, and its stage number goes to
        // unfit.
        const double cosBeta = fit.fits() ? fit.cosBeta : 1;
        if (!fit.fits())
            picture.unfit.push_back(k + 1);
        picture.betas.push_back(cellText(in, z, {Column::Kind::Beta, k + 1}));
        // z holds each stage's pinion then wheel: z[2i] is the pinion and z[2i + 1] the wheel. The
        // pinion sits on shaft x and the wheel on x + a.
        const int pinion = z[2 * i], wheel = z[2 * i + 1];
        picture.pitchCircles.push_back({k + 1, true, pinion, x, in.mn[i] * pinion / (2 * cosBeta)});
        picture.centres.push_back({k + 1, x, x + in.a[i], in.a[i]});
        x += in.a[i];
        picture.shafts.push_back(x);
        picture.pitchCircles.push_back({k + 1, false, wheel, x, in.mn[i] * wheel / (2 * cosBeta)});
    }
    // This starts at index 2, so one- and two-stage trains get no clearance. Index 2 pairs stage
    // 1's wheel z[1] with stage 3's pinion z[4]; index 3 pairs z[3] with z[6].
    for (int k = 2; k < in.n; ++k) {
        const auto i = static_cast<size_t>(k);
        const int wheel = z[2 * i - 3], pinion = z[2 * i];
        TrainPicture::Clearance c;
        c.wheelStage = k - 1;
        c.wheelX = picture.shafts[i - 1];
        // The outline is measured with the wheel's own stage module, e.g. 72 teeth at module 2
        // give (72 + 4)·2/2 = 76.
        c.wheelR = (wheel + 4.0) * in.mn[i - 2] / 2;
        c.pinionX = picture.shafts[i];
        c.pinionR = (pinion + 4.0) * in.mn[i] / 2;
        c.margin = clearance(in, k, wheel, pinion).margin();
        picture.clearances.push_back(c);
    }

    // Every centre lies on y = 0, so the largest radius sets both top and bottom. left and right
    // start at 0, which keeps the first shaft inside the box.
    double reach = 0;
    for (const auto& circle : picture.pitchCircles) {
        picture.left = std::min(picture.left, circle.x - circle.radius);
        picture.right = std::max(picture.right, circle.x + circle.radius);
        reach = std::max(reach, circle.radius);
    }
    for (const auto& c : picture.clearances) {
        picture.left = std::min({picture.left, c.wheelX - c.wheelR, c.pinionX - c.pinionR});
        picture.right = std::max({picture.right, c.wheelX + c.wheelR, c.pinionX + c.pinionR});
        reach = std::max({reach, c.wheelR, c.pinionR});
    }
    picture.top = reach;
    picture.bottom = -reach;
    return picture;
}

std::string clearanceText(const TrainPicture::Clearance& clearance)
{
    // A margin just below zero keeps its sign: "-0.00" says the rule is missed.
    return common::strprintf(common::translate("cogalloc", "第%d级大齿轮与第%d级小齿轮 间隙余量 %.2f mm").c_str(),
                             clearance.wheelStage, clearance.wheelStage + 2, clearance.margin);
}

std::string centreText(const TrainPicture::CentreDistance& centre)
{
    return common::strprintf("a%d = %s mm", centre.stage, common::generalForm(centre.a).c_str());
}

}  // namespace cogalloc
