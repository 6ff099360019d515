// The JDF 1.3 job ticket: one JDF node of type Combined with its Types
// list, a pool of resources, a pool of resource links and an audit pool,
// made from the settings of the calling thread's store when Generate runs.
//
// Generation order: the sheet plan and its bundles first, then the root
// node (whose Types list numbers the needed processes), the comments, the
// resource pool (writers of ResourceWriters.h), the link pool and the audit
// pool; the text is the writer's buffer as UTF-16.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "MediaRecords.h"
#include "ResourceWriters.h"
#include "SheetPlan.h"
#include "Ticket.h"

class ISystemCapabilities;
class XMLMarkup;

class CJDFTicket : public CTicket {
public:
    // Media resource ID -> media catalog entry, in ascending ID order.
    using MediaMap = std::map<std::u16string, MediaCatalogEntry>;

    // Keeps the capabilities (never consulted) and initialises the ticket.
    explicit CJDFTicket(ISystemCapabilities* capabilities);
    ~CJDFTicket() override;

    // The entry of the output buffer at the PostScript header's injection
    // point: the whole ticket into the writer; GetText() gives it then.
    void Generate() override;

    // ---- state the writers read ---------------------------------------------
    ISystemCapabilities* GetCapabilities() const { return m_pCapabilities; }
    bool IsFullOutput() const { return m_bFullOutput; }
    bool IsStitchingResourceOpen() const { return m_bStitchingResourceOpen; }
    void SetStitchingResourceOpen(bool open) { m_bStitchingResourceOpen = open; }
    // The process's number in Types, -1 when it is not in Types (or before
    // the root node was written).
    int GetProcessNumber(EJdfProcess process) const;
    bool IsProcessInTypes(EJdfProcess process) const { return GetProcessNumber(process) >= 0; }
    // The sheet plan (valid once Generate started).
    const SheetPlan& GetSheetPlan() const { return *m_pSheetPlan; }
    SheetPlan& GetSheetPlan() { return *m_pSheetPlan; }
    const SPageProgramStepDataTag& Sheet(int index) const;
    // Media IDs to write as Media resources. A writer that references a
    // medium adds it; the first entry under an ID wins.
    MediaMap& GetMediaMap() { return m_mediaMap; }
    const MediaMap& GetMediaMap() const { return m_mediaMap; }
    bool AddMedia(const std::u16string& id, const MediaCatalogEntry& entry);
    const std::vector<JdfBundle>& GetBundles() const { return m_vecBundles; }
    bool AreBundlesNeeded() const { return m_bBundlesNeeded; }

    // ---- sheet plan and bundles -------------------------------------------------
    void BuildSheetPlan();
    void GenerateBundlesAndDecideIfNeeded();
    bool BundlesNeeded() const;
    bool IsUsedStep(int index) const;
    bool IsLastStep(int index) const;
    bool IsNotLastStep(int index) const { return !IsLastStep(index); }
    // Record 0 is the whole document, record 1 is empty and there are no tab
    // captions. The sheet plan's form works on the ticket's plan, the other
    // on any plan (the page programme itself).
    bool IsPlainPageProgram() const;
    static bool IsPlainPageProgram(const SheetPlan& plan);
    bool IsPageProgramUsed() const { return !IsPlainPageProgram(); }
    // From n upwards (downwards), the first used record that is not an
    // inserted sheet; -1 when an unused record comes first.
    int NextNonInsertSheet(int n) const;
    int PreviousNonInsertSheet(int n) const;
    // The number of the first bundle holding the sheet, -1 when none does.
    int FindBundleOfSheet(int sheet) const;

    // ---- root node, comments and pools -------------------------------------------
    void insertJDF(XMLMarkup* writer);
    void insertComment(XMLMarkup* writer);
    void insertResourcePool(XMLMarkup* writer);
    void insertResourceLinkPool(XMLMarkup* writer);
    void insertAuditPool(XMLMarkup* writer);
    void insertInputLink(XMLMarkup* writer, std::u16string_view linkName, std::u16string_view reference);
    void insertComponentLink(XMLMarkup* writer, std::u16string_view usage, std::u16string_view orientation,
                             std::u16string_view reference, std::u16string_view processIndex);

    // ---- document and product resources ------------------------------------------
    void insertCustomerInfo(XMLMarkup* writer);
    void insertContact(XMLMarkup* writer);
    void insertRunList(XMLMarkup* writer);
    void insertLayoutElement(XMLMarkup* writer);
    // True when the Layout resource is (with a null writer: would be) written.
    bool insertLayout(XMLMarkup* writer);
    // ID, Class "Quantity", Status "Unavailable", ComponentType.
    void insertComponent(XMLMarkup* writer, std::u16string_view id, std::u16string_view componentType);

    // ---- media resources -------------------------------------------------------------
    void insertMediaResources(XMLMarkup* writer);
    void insertMedia(XMLMarkup* writer, const std::u16string& id, const MediaCatalogEntry& entry);

    // ---- process resources: with a null writer, whether the process is needed ----
    bool insertLayoutPreparationParams(XMLMarkup* writer);
    void insertPageCell(XMLMarkup* writer);
    bool insertInterpretingParams(XMLMarkup* writer);
    bool insertRenderingParams(XMLMarkup* writer);
    // Not a process: with a null writer, whether ColorantControl is written.
    bool insertColorantControl(XMLMarkup* writer);
    bool insertColorCorrectionParams(XMLMarkup* writer);
    bool insertColorSpaceConversionParams(XMLMarkup* writer);
    bool insertTrappingDetails(XMLMarkup* writer);
    bool insertScreeningParams(XMLMarkup* writer);
    void insertScreenSelector(XMLMarkup* writer, std::u16string_view sourceObjects, int screenCode);
    void insertAMScreenSelectors(XMLMarkup* writer, int screenCode);
    void insertFrequencyScreenSelector(XMLMarkup* writer, int screenCode);
    bool insertDigitalPrintingParams(XMLMarkup* writer);
    void insertOutputBin(XMLMarkup* writer);
    bool insertCoverApplicationParams(XMLMarkup* writer);
    bool insertMailboxDetails(XMLMarkup* writer);
    bool insertHoleMakingParams(XMLMarkup* writer);
    bool insertFoldingParams(XMLMarkup* writer);
    bool insertStitchingParams(XMLMarkup* writer);
    bool insertGatheringParams(XMLMarkup* writer);
    bool insertTrimmingParams(XMLMarkup* writer);

    // Asks the process's writer with a null writer (Imposition: always).
    bool IsProcessNeeded(EJdfProcess process);

private:
    void Initialize();

    ISystemCapabilities* m_pCapabilities;
    bool m_bFullOutput = true;
    bool m_bStitchingResourceOpen = false;
    int m_aProcessNumbers[JDFPROCESS_COUNT];
    // 78 KB: kept on the heap, since a ticket is made on every injection
    // call's stack frame.
    std::unique_ptr<SheetPlan> m_pSheetPlan;
    MediaMap m_mediaMap;
    std::vector<JdfBundle> m_vecBundles;
    bool m_bBundlesNeeded = false;
};
