/*
 * Supplies a CNAData whose constants and band defaults are set in code rather than read from
 * files. The constructor fills the model, the options, every constant and five bands. Tests then
 * change single values through SetConstant, SetOptions and setBand. The band-building and stepping
 * overrides do nothing, so the band map filled here is the only source of bands.
 */
#pragma once

// A configuration model filled in code, with every constant the band plan and the ladders
// read, so each test states only what it changes.

#include <map>
#include <string>

#include "config/NAData.h"

namespace enginetest {

class TestConfiguration : public CNAData {
  public:
    TestConfiguration() {
        SetModel("T3872A");
        SetOptions({"010", "080"});
        // Ladders follow from these values: the test ladder runs from -30 to 0 in steps of 2 (16
        // levels), and the reference ladder runs from -20 to 0 in steps of 5.
        const std::map<std::string, double> constants = {
            {"minband", 1},
            {"LFEminband", 0},
            {"teststartpower", -30},
            {"teststoppower", 0},
            {"LFEteststoppower", -10},
            {"testpowerstep", 2},
            {"RChannel_minband", 1},
            {"RChannelPwr_TstMin", -20},
            {"RChannelPwr_TstMx", 0},
            {"RChannelPwr_TstStep", 5},
            {"RChannelRef", -25},
            {"refpower", -30},
            {"SPAMClipPower", 10},
            {"CalPowDelta", 1},
            {"minCompStepRatio", 0.5},
            {"MaxMeasuredFrequency", 20e9},
            {"maxband", 2},
            {"LFEmaxband", 1},
            {"LFEtestifbwCutOffBand", 0},
            {"LFEtestifbw", 100},
            {"LFEcutofftestifbw", 300},
            {"testifbw", 1000},
        };
        for (const auto& [name, value] : constants) {
            SetConstant(name, value);
        }
        // Points are spread from start to stop inclusive: band 1's 4 points give 100, 400, 700 and
        // 1000 MHz.
        setBand(0, 10e6, 50e6, 5, 30);
        setBand(1, 100e6, 1e9, 4, 30);
        setBand(2, 2e9, 6e9, 3, -10);
        // The last two calls fill the separate LFE band map.
        setBand(0, 1e5, 5e5, 3, 30, true);
        setBand(1, 1e6, 9e6, 5, 30, true);
    }

    void setBand(int band, double start, double stop, int points, double limit, bool lfe = false) {
        BandDefaults defaults;
        defaults.m_startFreq = start;
        defaults.m_stopFreq = stop;
        defaults.m_points = points;
        defaults.m_powerLimit = limit;
        // Assignment replaces any band already stored under this number, which lets tests rewrite
        // a band.
        BandMap(lfe)[band] = defaults;
    }

    void BuildBands(const CCSVTable&, bool) override {}
    int StepCount(const std::vector<std::string>&) const override { return 0; }
    bool NextBand() override { return false; }
    bool FirstBand() override { return true; }
};

}  // namespace enginetest
