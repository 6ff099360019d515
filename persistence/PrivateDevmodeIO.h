// The record set of the private DEVMODE part: 59 settings, 190,171 bytes, in
// one fixed order (PrivateDevmodeRecordList.h). One instance walks one
// caller-owned record buffer once: Import reads the records into the
// thread's store, Export writes the store's current values, ExportDefaults
// its default copies.
#pragma once

#include <cstddef>
#include <cstdint>

#include "IDataItemsImportExport.h"

class CPrivateDevmodeIO : public IDataItemsImportExport {
public:
    // `buffer` holds GetPrivateDataSize() bytes and outlives the walk.
    explicit CPrivateDevmodeIO(unsigned char* buffer) : m_pBuffer(buffer) {}
    ~CPrivateDevmodeIO() override = default;

    void SetBuffer(unsigned char* buffer) { m_pBuffer = buffer; }

    // Each answers true when every record was taken (read) or written from a
    // readable value (write). A refused record ends the walk; the records
    // before it stay in the store.
    bool Import() override;
    bool Export() override;
    virtual bool ExportDefaults();

    // 0 read, 1 write current values, 2 write default values.
    bool SerializeItems(int mode);

    // The record (1 to 59) at which the last walk stopped, 0 when it did not
    // stop early.
    int GetFailedRecord() const { return m_iFailedRecord; }
    // How many bytes from the start of the buffer the last walk passed: a
    // write leaves the bytes from there on as they were.
    std::size_t GetWalkedLength() const { return m_walked; }

    // The length of the record set and the layout version of the block
    // that carries it.
    static uint32_t GetPrivateDataSize();
    static uint8_t GetLayoutVersion();

private:
    unsigned char* m_pBuffer;
    int m_iFailedRecord = 0;
    std::size_t m_walked = 0;
};
