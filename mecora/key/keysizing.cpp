// Sizing each key kind from its standard table for a shaft diameter, a hub length and a fit.

#include <algorithm>
#include <cmath>

#include "keys.h"
#include "keytables.h"

namespace mecora {

namespace {

template <class Row, std::size_t N>
const Row& rowFor(const std::array<Row, N>& table, std::span<const std::int16_t> breakpoints, int d)
{
    return table[static_cast<std::size_t>(rowByDiameter(breakpoints, N, d))];
}

// The deviations that follow the key length: the key's own and the keyway's (H14).
void setLengthDeviations(JIAN& key)
{
    const FitLengthRow& row = fitLengthRow(key.m_nL);
    key.m_tolL = row.keyLength;
    key.m_tolSlotL = row.slotLengthH14;
}

// What tells the three flat kinds apart when they are sized.
struct FlatKindTables {
    std::span<const FlatKeyRow> rows;
    std::span<const std::int16_t> breakpoints;
    std::span<const std::int16_t> lengthSeries;
};

FlatKindTables flatKindTables(std::int32_t kind)
{
    switch (kind) {
    case kKindThinFlat: return {kThinFlatKeyTable, kThinFlatKeyBreakpoints, kThinKeyLengthSeries};
    case kKindGuide: return {kGuideKeyTable, kGuideKeyBreakpoints, kGuideKeyLengthSeries};
    }
    return {kFlatKeyTable, kFlatKeyBreakpoints, kKeyLengthSeries};
}

// A whole-millimetre value truncated towards zero, as the record's short fields hold them.
// Callers keep the hub length within what the fields can hold; the clamp only keeps a
// stray value from overflowing.
std::int16_t truncated(double value)
{
    return static_cast<std::int16_t>(std::clamp(std::trunc(value), -32768.0, 32767.0));
}

}  // namespace

int CFlatKey::DesignKey(std::int16_t d, std::int16_t L, std::int32_t fit, KeyMessages* messages)
{
    m_nShaftD = d;
    m_nHubL = L;
    m_nFit = fit;

    const FlatKindTables kind = flatKindTables(m_nKeyKind);
    const bool guide = m_nKeyKind == kKindGuide;
    const int rowIndex = rowByDiameter(kind.breakpoints, kind.rows.size(), d);
    const FlatKeyRow& row = kind.rows[static_cast<std::size_t>(rowIndex)];

    m_nB = row.b;
    if (L <= m_nB) {
        if (messages)
            messages->push_back(KeyMessage::HubTooShortForWidth);
        return 0;
    }
    m_nH = row.h;
    m_dC = row.c;
    m_nLMin = row.lMin;
    m_nLMax = row.lMax;
    m_dT = row.t;
    m_tolT = row.tDev;
    m_dT1 = row.t1;
    m_tolT1 = row.t1Dev;
    m_dR = row.r;
    m_nShaftSlotB = m_nHubSlotB = m_nB;

    if (guide) {
        const GuideScrewRow& screw = kGuideScrewTable[static_cast<std::size_t>(rowIndex)];
        m_dGuideH1 = screw.h1;
        m_nScrewD = screw.screwD;
        m_dGuideD1 = screw.d1;
        m_dGuideD = screw.D;
        m_dGuideC1 = screw.c1;
        m_nGuideL0 = screw.l0;
        m_nScrewLen = screw.screwLength;
    }

    std::size_t seriesIndex = 0;
    m_nL = m_nSlotL = keyLengthForHub(kind.lengthSeries, L, m_nLMin, &seriesIndex);
    if (guide) {
        // The guide key's length dimensions follow the series value the hub chose, even
        // when the row's shortest length then replaced it.
        const GuideLengthRow& lengths = kGuideLengthTable[seriesIndex];
        m_nGuideL1 = lengths.l1;
        m_dGuideL2 = lengths.l2;
        m_nGuideL3 = lengths.l3;
    }

    setLengthDeviations(*this);
    m_tolB = fitWidthRow(m_nB).keyWidthH9;
    m_tolH = fitWidthRow(m_nH).keyHeightH11;
    slotWidthDeviations(m_nB, fit, m_tolShaftSlotB, m_tolHubSlotB);
    return 1;
}

int CTaperKey::DesignKey(std::int16_t d, std::int16_t L, std::int32_t fit, KeyMessages* messages)
{
    m_nShaftD = d;
    m_nHubL = L;
    m_nFit = fit;

    const TaperKeyRow& row = rowFor(kTaperKeyTable, kFlatKeyBreakpoints, d);
    m_nB = row.b;
    if (L <= m_nB) {
        if (messages)
            messages->push_back(KeyMessage::HubTooShortForWidth);
        return 0;
    }
    const bool gibHead = m_nKeyKind == kKindGibHead;
    m_nH = row.h;
    m_dC = row.c;
    m_nShaftSlotB = m_nHubSlotB = m_nB;
    m_nLMin = gibHead ? row.gibLMin : row.lMin;
    m_nLMax = gibHead ? row.gibLMax : row.lMax;
    if (gibHead)
        m_nHookH1 = row.gibH1;
    m_dT = row.t;
    m_tolT = row.tDev;
    m_dT1 = row.t1;
    m_tolT1 = row.t1Dev;
    m_dR = row.r;

    m_nL = m_nSlotL = keyLengthForHub(kKeyLengthSeries, L, m_nLMin);
    setLengthDeviations(*this);
    m_tolB = fitWidthRow(m_nB).keyWidthH9;
    m_tolH = fitWidthRow(m_nH).keyHeightH11;
    // A taper key's keyways are D10 whatever the fit.
    m_tolShaftSlotB = m_tolHubSlotB = fitWidthRow(m_nB).slotD10;
    return 1;
}

int CWoodruffKey::DesignKey(std::int16_t d, std::int16_t, std::int32_t fit, KeyMessages*)
{
    m_nFit = fit;
    m_nShaftD = d;

    const WoodruffKeyRow& row = kWoodruffKeyTable[static_cast<std::size_t>(woodruffRow(m_nKeyForm, d))];
    m_dWoodB = row.b;
    m_dWoodH = row.h;
    m_nWoodD1 = row.d1;
    m_dWoodL = row.l;
    m_dC = row.c;
    m_dT = row.t;
    m_tolT = row.tDev;
    m_dT1 = row.t1;
    m_tolT1 = row.t1Dev;
    m_dWoodK = row.k;
    m_dR = row.r;

    m_tolB = fitWidthRow(m_dWoodB).keyWidthH9;
    slotWidthDeviations(m_dWoodB, fit, m_tolShaftSlotB, m_tolHubSlotB);
    m_tolH = fitWidthRow(m_dWoodH).keyHeightH11;
    m_tolWoodD1 = fitWidthRow(m_nWoodD1).woodruffD1H12;
    return 1;
}

int CTangentialKey::DesignKey(std::int16_t d, std::int16_t L, std::int32_t fit, KeyMessages*)
{
    m_nShaftD = d;
    m_nHubL = L;
    m_nFit = fit;
    m_nL = truncated(1.12 * L);

    // The first tabulated diameter not below d; the heavy-duty table starts at 100.
    const bool heavy = m_nKeyKind == kKindHeavyTangential;
    const auto first = kTangentialDiameters.begin() + (heavy ? 8 : 0);
    const auto found = std::lower_bound(first, kTangentialDiameters.end(), d);
    const bool tabulated = found != kTangentialDiameters.end() && *found == d;
    const std::size_t index = static_cast<std::size_t>(found - first);

    if (!heavy) {
        const TangentialKeyRow& row = kTangentialKeyTable[std::min(index, kTangentialKeyTable.size() - 1)];
        m_dT = m_dT1 = row.t;
        m_dC = row.c;
        m_tolT1 = row.t1Dev;
        m_dT2 = row.t2;
        m_tolT2 = row.t2Dev;
        m_dR = row.r;
        if (tabulated) {
            m_dTanB = m_dTanB1 = row.b;
            m_dTanB2 = row.b2;
        } else {
            // Between two tabulated shafts the widths follow from the depths of the larger one.
            m_dTanB = m_dTanB1 = std::sqrt(row.t * (d - row.t));
            m_dTanB2 = std::sqrt(row.t2 * (d - row.t2));
        }
    } else {
        const TangentialKeyRow& row = kHeavyTangentialKeyTable[std::min(index, kHeavyTangentialKeyTable.size() - 1)];
        if (tabulated && d <= 630) {
            m_dT = m_dT1 = row.t;
            m_dT2 = row.t2;
            m_dTanB = m_dTanB1 = row.b;
            m_dTanB2 = row.b2;
            m_dR = row.r;
        } else {
            // The standard's proportions of the heavy-duty key.
            const double t = 0.1 * d;
            m_dT = m_dT1 = t;
            m_dTanB = m_dTanB1 = 0.3 * d;
            m_dT2 = t + (t <= 10 ? 0.3 : t <= 45 ? 0.4 : 0.5);
            m_dTanB2 = std::sqrt(m_dT2 * (d - m_dT2));
        }
        m_tolT1 = row.t1Dev;
        m_tolT2 = row.t2Dev;
        m_dC = row.c;
    }

    m_nLMax = static_cast<std::int16_t>(2 * L);
    m_nLMin = 6;
    if (m_nL < m_dTanB)
        m_nL = truncated(m_dTanB);
    m_tolT = fitWidthRow(m_dT).keyHeightH11;
    return 1;
}

}  // namespace mecora
