// What one page programme step writes for one page: the tab-inclusive page
// size, the tab captions on the sides that carry one, the caption-only sides
// a sheet needs when the application prints none, the image move of a side
// that faces away from the tab, and the media use count once per finished
// sheet. The page programmer injector owns the flags it changes and calls
// Write for each step that concerns the page it sets up.
#pragma once

#include <functional>

class COutputFile;
class CPageProgramStep;

// What the step output needs of the tab caption injector: draw the caption
// of the current tab sheet into the buffer.
class IPageProgramTabCaptions {
public:
    virtual ~IPageProgramTabCaptions() = default;
    virtual void InjectTabCaption(int code, COutputFile* pFile, int page, int side, int mode, int twoSided,
                                  int mediaTypeId, int cycleLength) = 0;
};

// The injector's walk flags that the step output reads and changes.
struct PageProgramWalkFlags {
    int m_bTabInclusive = 0;            // a tab-inclusive size is selected until its range ends
    int m_bSetmediaDisabled = 0;        // setmedia is switched off for the rest of the page setup
    int m_bBacksideCaptionPending = 0;  // the back of a two-sided sheet is still to come
};

class CPageProgramStepOutput {
public:
    // The arguments of the caption call that are the same for every call.
    enum { kCaptionCode = 29, kCaptionMode = 3 };

    // `captions` may be null (no tab caption injector); `raiseMediaUseCount`
    // is called with the step's media type id once per finished sheet.
    CPageProgramStepOutput(IPageProgramTabCaptions* captions, std::function<void(int)> raiseMediaUseCount);

    // Writes the output of `step` for `page` (the programme page, the
    // physical page for a back cover, -1 after the last page).
    // `totalPagesOfDocument` is the job's page count as far as known (0
    // when not). A null step or buffer writes nothing.
    void Write(PageProgramWalkFlags& flags, int totalPagesOfDocument, CPageProgramStep* step, COutputFile* pFile,
               int page) const;

private:
    IPageProgramTabCaptions* m_pCaptions;
    std::function<void(int)> m_raiseMediaUseCount;
};
