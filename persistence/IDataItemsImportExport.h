// A medium that settings are kept on outside the settings store. Import
// reads what the medium holds into the thread's store; Export writes the
// store's current settings back to the medium. Both answer whether the
// exchange as a whole ran; a single setting the medium lacks is no failure.
#pragma once

class IDataItemsImportExport {
public:
    virtual ~IDataItemsImportExport() = default;
    virtual bool Import() = 0;
    virtual bool Export() = 0;
};
