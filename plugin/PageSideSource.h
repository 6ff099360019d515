// The side of a sheet on which a page of the job falls, as the page
// programme decides it. The image shift injector asks for it to choose
// between the front and the back shifts; the page programmer answers.
#pragma once

enum PageSide : int {
    PAGESIDE_UNDETERMINED = 0,  // the page programme does not decide it
    PAGESIDE_FRONT = 1,
    PAGESIDE_BACK = 2
};

class IPageSideSource {
public:
    virtual ~IPageSideSource() = default;
    // The side of page `page` (counted from 1) under the current programme.
    virtual PageSide GetPageSide(int page) = 0;
};
