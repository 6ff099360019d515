// The built library unloaded while a job with tab captions holds its
// printer device context: the worker thread of the job ends with the
// library, and nothing waits after.
#include <gtest/gtest.h>

#include "../LoadedPlugin.h"
#include "TabCaptionJobSupport.h"

namespace {

class TabCaptionUnload : public plugintest::LoadedPlugin {
protected:
    void TearDown() override {
        plugintest::LoadedPlugin::TearDown();
        // The pinned font set goes with the machine's state.
        host::gdi::UseSystemFonts();
    }
};

TEST_F(TabCaptionUnload, UnloadingInTheMiddleOfACaptionJobEndsItsWorker) {
    ASSERT_TRUE(tabcaptiontest::PinFonts());
    const int threads = host::handles::RunningThreadCount();
    StartJob();
    tabcaptionjob::JobSpec spec;
    spec.pages = 2;
    spec.steps = {{1, 1, tabcaptionjob::kSimplex, tabcaptionjob::kTabMedia},
                  {2, -1, tabcaptionjob::kSimplex, tabcaptionjob::kPlainMedia}};
    ASSERT_TRUE(tabcaptionjob::PutSettings(spec, plugintest::kPrinterName, dm.oemPart,
                                           static_cast<DWORD>(sizeof dm.oemPart)));
    for (DWORD index : {PSINJECT_BEGINSTREAM, PSINJECT_PSADOBE, PSINJECT_BEGINPROLOG}) EXPECT_EQ(S_OK, Command(index));
    EXPECT_NE(helper.At(PSINJECT_BEGINPROLOG).find("userdict /ShowCaption {"), std::string::npos);
    EXPECT_EQ(host::handles::RunningThreadCount(), threads + 1);
    // Inside a job the library says it cannot be unloaded; it is anyway.
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    ps2->DisablePDEV(&devobj);
    devobj.pdevOEM = nullptr;
    ps2->Release();
    ps2 = nullptr;
    ASSERT_TRUE(FreeLibrary(module));
    module = nullptr;
    EXPECT_EQ(host::handles::RunningThreadCount(), threads);
    EXPECT_EQ(host::handles::OpenCount(host::gdi::kKindDC), 0);
}

}  // namespace
