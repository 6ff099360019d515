// The resource-id texts under which the settings interface shows the output
// trays of the finishing modules. Some trays are named differently when more
// than one high-capacity stacker is installed, so a row may carry a
// condition on the stacker count. Rows are tried in order; the first whose
// tray name and condition both hold gives the text.
#pragma once

#include <cstddef>

enum class StackerCondition {
    kAny,
    kExactlyOne,
    kTwoOrMore,
    kLessThanThree,
    kExactlyThree,
};

struct OutputTrayRow {
    const char* trayName;
    StackerCondition condition;
    const char16_t* resourceText;
};

inline constexpr OutputTrayRow kOutputTrayRows[] = {
    {"BookletFinisherK4_LowerTray", StackerCondition::kAny, u"IDS_OUTPUT_BOOKLETFINISHERK4_LOWERTRAY"},
    {"BookletFinisherK4_SaddleTray", StackerCondition::kAny, u"IDS_OUTPUT_BOOKLETFINISHERK4_SADDLETRAY"},
    {"BookletFinisherK4_SampleTray", StackerCondition::kAny, u"IDS_OUTPUT_BOOKLETFINISHERK4_SAMPLETRAY"},
    {"BookletFinisherK4_UpperTray", StackerCondition::kAny, u"IDS_OUTPUT_BOOKLETFINISHERK4_UPPERTRAY"},
    {"CopyTray_Tray", StackerCondition::kAny, u"IDS_OUTPUT_COPYTRAY_TRAY"},
    {"ExternalFinisher_Tray", StackerCondition::kAny, u"IDS_OUTPUT_EXT_FINISHER"},
    {"Finisher_BasicBin", StackerCondition::kAny, u"IDS_OUTPUT_FINISHER_CIC"},
    {"Finisher_UpperOutputBin", StackerCondition::kAny, u"IDS_OUTPUT_UPPER_BIN"},
    {"FolderQ8_Tray", StackerCondition::kAny, u"IDS_OUTPUT_FOLDERQ8_TRAY"},
    {"FolderR9_Tray", StackerCondition::kAny, u"IDS_OUTPUT_FOLDERR9_TRAY"},
    {"HCS7_1_Tray", StackerCondition::kExactlyOne, u"IDS_OUTPUT_HCS"},
    {"HCS7_1_Tray", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKER_LEFT"},
    {"HCS7_2_Tray", StackerCondition::kLessThanThree, u"IDS_OUTPUT_STACKER_RIGHT"},
    {"HCS7_2_Tray", StackerCondition::kExactlyThree, u"IDS_OUTPUT_STACKER_MIDDLE"},
    {"HCS7_3_Tray", StackerCondition::kAny, u"IDS_OUTPUT_STACKER_RIGHT"},
    {"OEM_Tray", StackerCondition::kAny, u"IDS_OUTPUT_EXT_FINISHER"},
    {"PerfectBinderL6_Tray", StackerCondition::kAny, u"IDS_OUTPUT_PERFECTBINDERL6_TRAY"},
    {"PerfectBinderM2_Tray", StackerCondition::kAny, u"IDS_OUTPUT_PERFECTBINDERM2_TRAY"},
    {"PerfectBinderN5_Tray", StackerCondition::kAny, u"IDS_OUTPUT_PERFECTBINDERN5_TRAY"},
    {"StackerM2_1_StackTray", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERM2_STACKTRAY"},
    {"StackerM2_1_StackTray", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERM2_1_STACKTRAY"},
    {"StackerM2_1_TopTray", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERM2_TOPTRAY"},
    {"StackerM2_1_TopTray", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERM2_1_TOPTRAY"},
    {"StackerM2_2_StackTray", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERM2_STACKTRAY"},
    {"StackerM2_2_StackTray", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERM2_2_STACKTRAY"},
    {"StackerM2_2_TopTray", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERM2_TOPTRAY"},
    {"StackerM2_2_TopTray", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERM2_2_TOPTRAY"},
    {"StackerP3_1_StackTray", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERP3_STACKTRAY"},
    {"StackerP3_1_StackTray", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERP3_1_STACKTRAY"},
    {"StackerP3_1_StackTray1", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERP3_STACKTRAY1"},
    {"StackerP3_1_StackTray1", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERP3_1_STACKTRAY1"},
    {"StackerP3_1_StackTray2", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERP3_STACKTRAY2"},
    {"StackerP3_1_StackTray2", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERP3_1_STACKTRAY2"},
    {"StackerP3_1_TopTray", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERP3_TOPTRAY"},
    {"StackerP3_1_TopTray", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERP3_1_TOPTRAY"},
    {"StackerP3_2_StackTray", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERP3_STACKTRAY"},
    {"StackerP3_2_StackTray", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERP3_2_STACKTRAY"},
    {"StackerP3_2_StackTray1", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERP3_STACKTRAY1"},
    {"StackerP3_2_StackTray1", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERP3_2_STACKTRAY1"},
    {"StackerP3_2_StackTray2", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERP3_STACKTRAY2"},
    {"StackerP3_2_StackTray2", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERP3_2_STACKTRAY2"},
    {"StackerP3_2_TopTray", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERP3_TOPTRAY"},
    {"StackerP3_2_TopTray", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERP3_2_TOPTRAY"},
    {"StackerHCS8_1_MainTray", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERHCS8_MAINTRAY"},
    {"StackerHCS8_1_MainTray", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERHCS8_RIGHTSTACKERMAINTRAY"},
    {"StackerHCS8_1_TopTray", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERHCS8_TOPTRAY"},
    {"StackerHCS8_1_TopTray", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERHCS8_RIGHTSTACKERTOPTRAY"},
    {"StackerHCS8_2_MainTray", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERHCS8_MAINTRAY"},
    {"StackerHCS8_2_MainTray", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERHCS8_LEFTSTACKERMAINTRAY"},
    {"StackerHCS8_2_TopTray", StackerCondition::kExactlyOne, u"IDS_OUTPUT_STACKERHCS8_TOPTRAY"},
    {"StackerHCS8_2_TopTray", StackerCondition::kTwoOrMore, u"IDS_OUTPUT_STACKERHCS8_LEFTSTACKERTOPTRAY"},
    {"StackerStaplerVW_LowerTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLERVW_LOWERTRAY"},
    {"StackerStaplerVW_SaddleTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLERVW_SADDLETRAY"},
    {"StackerStaplerVW_UpperTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLERVW_UPPERTRAY"},
    {"StackerStaplerVX_LowerTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLERVX_LOWERTRAY"},
    {"StackerStaplerVX_SaddleTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLERVX_SADDLETRAY"},
    {"StackerStaplerVX_UpperTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLERVX_UPPERTRAY"},
    {"StackerStaplerVY_LowerTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLERVY_LOWERTRAY"},
    {"StackerStaplerVY_SaddleTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLERVY_SADDLETRAY"},
    {"StackerStaplerVY_UpperTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLERVY_UPPERTRAY"},
    {"StackerStaplerVZ_LowerTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLERVZ_LOWERTRAY"},
    {"StackerStaplerVZ_SaddleTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLERVZ_SADDLETRAY"},
    {"StackerStaplerVZ_UpperTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLERVZ_UPPERTRAY"},
    {"StackerStaplerS7_LowerTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLERVZ_LOWERTRAY"},
    {"StackerStaplerS7_SaddleTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLERVZ_SADDLETRAY"},
    {"StackerStaplerS7_UpperTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLERVZ_UPPERTRAY"},
    {"StackerStapler_MainTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERSTAPLER"},
    {"StackerStapler_TopTray", StackerCondition::kAny, u"IDS_OUTPUT_STACKERTRAY"},
    {"StapleFinisherK4_LowerTray", StackerCondition::kAny, u"IDS_OUTPUT_STAPLEFINISHERK4_LOWERTRAY"},
    {"StapleFinisherK4_SampleTray", StackerCondition::kAny, u"IDS_OUTPUT_STAPLEFINISHERK4_SAMPLETRAY"},
    {"StapleFinisherK4_UpperTray", StackerCondition::kAny, u"IDS_OUTPUT_STAPLEFINISHERK4_UPPERTRAY"},
};

inline constexpr std::size_t kOutputTrayRowCount = sizeof(kOutputTrayRows) / sizeof(kOutputTrayRows[0]);
static_assert(kOutputTrayRowCount == 71, "one row per tray name and stacker condition");
