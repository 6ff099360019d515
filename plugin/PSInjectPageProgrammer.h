// Carries the job's page programme into the PostScript stream: keeps the
// application's and the core's setpagedevice requests from taking effect
// during page setups, walks the programme sheet by sheet in step with the
// pages (covers, inserted sheets, tab ranges), counts the sheets used per
// media and switches stapling off at the end of the job. It also tells the
// image shift injector on which side of a sheet a page falls.
#pragma once

#include <memory>

#include "InsertPDLBase.h"
#include "PageProgramStepArray.h"
#include "PageProgramStepOutput.h"
#include "PageSideSource.h"

// What the page programmer needs of the tab caption injector beyond the
// caption drawing itself.
class IPageProgrammerTabCaptions : public IPageProgramTabCaptions {
public:
    // Non-zero when captions are printed on the back of tab sheets.
    virtual int IsTabCaptionOnBack() = 0;
    // Ends the use of the printer device context for captions.
    virtual void ReleaseSpooler() = 0;
};

class PSInjectPageProgrammerv2 : public CInsertPDLBase, public IPageSideSource {
public:
    // `tabCaptions` (not owned) may be null: no captions, no caption sides.
    explicit PSInjectPageProgrammerv2(IPageProgrammerTabCaptions* tabCaptions);
    ~PSInjectPageProgrammerv2() override;
    PSInjectPageProgrammerv2(const PSInjectPageProgrammerv2&) = delete;
    PSInjectPageProgrammerv2& operator=(const PSInjectPageProgrammerv2&) = delete;

    BOOL InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) override;
    PageSide GetPageSide(int page) override;

    void InjectPostscriptForStep(CPageProgramStep* step, COutputFile* pFile, int page);
    int IsPageProgramActive();
    int HasBackCoverStep();

private:
    void ResetWalk();
    int MapRepeatedPage(int iPageNr);
    void BeginPageSetup(COutputFile* pFile, int P0, int P);
    void PageTrailer(CPageProgramStep* current, COutputFile* pFile, int P);
    void Trailer(CPageProgramStep* current, COutputFile* pFile, int P);
    void CompleteSheet(CPageProgramStep* step, COutputFile* pFile, int P);
    void EnsureTotalPages();

    PageProgramWalkFlags m_flags;  // tab inclusive, setmedia disabled, backside caption pending
    std::unique_ptr<CPageProgramStepArray> m_pStepArray;
    int m_iTotalPagesOfDocument = 0;
    IPageProgrammerTabCaptions* m_pInjectTabCaptions;
    int iCurSelStep = 0;
    int m_bBackCoverDone = 0;
    int m_iRepeatRun = 0;
};

// 1 when the stored programme needs no page programming.
int IsDefaultPageProgram();
int IsPageProgramUsed();
// Counts one more sheet of `mediaId` in the job's media use counts.
void IncrementMediaUseCount(int mediaId);
