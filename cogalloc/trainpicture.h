#pragma once
// What the picture of a chosen train shows, in millimetres: the train seen along its shafts,
// the shafts on one line, each stage's centre distance from the shaft before, as the
// clearance rule of the search takes them. Every stage's pitch circles at the helix angle
// that fits them to their centre distance (so that they touch), and, for three and four
// stages, the outlines the clearance rule measures and what the rule leaves over between
// them. One painter draws it on the screen and on paper.

#include <string>
#include <vector>

#include "cogalloc/search.h"

namespace cogalloc {

struct TrainPicture {
    // Shafts, from the input shaft: x of each, y = 0.
    std::vector<double> shafts;

    struct Circle {
        int stage = 1;  // 1 to 4
        bool pinion = true;
        int teeth = 0;
        double x = 0;       // centre, on its shaft
        double radius = 0;  // pitch radius mn·z / (2·cos β)
    };
    std::vector<Circle> pitchCircles;

    struct CentreDistance {
        int stage = 1;
        double from = 0, to = 0;  // x of the two shafts
        double a = 0;
    };
    std::vector<CentreDistance> centres;

    // The gap between the wheel of `wheelStage` and the pinion of `wheelStage` + 2.
    struct Clearance {
        int wheelStage = 1;             // 1 or 2
        double wheelX = 0, wheelR = 0;  // the wheel's outline as the rule takes it: (z + 4)·mn / 2
        double pinionX = 0, pinionR = 0;
        double margin = 0;  // what the rule leaves over, in mm (StageClearance::margin)
        bool negative() const { return margin < 0; }
    };
    std::vector<Clearance> clearances;

    // Each stage's helix angle as the table shows it ("cosβ>1" for one that cannot fit).
    std::vector<std::string> betas;

    // Stages whose pair cannot fit at any helix angle: drawn at β = 0, overlapping.
    std::vector<int> unfit;

    // The area everything drawn lies in.
    double left = 0, right = 0, top = 0, bottom = 0;  // top > 0 > bottom
};

TrainPicture trainPicture(const SearchInput& in, const Candidate& z);

// The caption of a clearance: "第1级大齿轮与第3级小齿轮 间隙余量 12.35 mm".
std::string clearanceText(const TrainPicture::Clearance& clearance);
// The label of a centre distance: "a1 = 100 mm".
std::string centreText(const TrainPicture::CentreDistance& centre);

}  // namespace cogalloc
