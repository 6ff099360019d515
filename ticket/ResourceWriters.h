// The contract between the ticket core (CJDFTicket: root node, order of
// generation, sheet plan, bundles, link and audit pools) and the writers of
// the resources, and the helpers they share.
//
// Every writer is a member of CJDFTicket (declared in JDFTicket.h) that
// takes the XML writer and writes its element or elements through it:
// StartGroup opens an element, AddAttrib adds attributes in their order,
// EndGroup closes it; AddChildElem + AddChildAttrib write an element with one
// attribute and a text. Attributes must come before the first child of an
// element (libxml2 refuses them afterwards).
//
// A process writer called with a null writer writes nothing and answers
// whether its process is needed; it is asked that way for the Types list,
// again by the link pool, and must answer the same each time. Called with
// the writer it writes its resource with ID ProcessResourceId(n), Class
// "Parameter" and, last, Status "Available", where n is
// GetProcessNumber(its process); its output Component (where it has one)
// carries the ID ProductId(n).
//
// Texts of settings go through JdfText() before they are written. Every
// ticket must validate against the JDF 1.3 schema and every rRef must name
// an ID the ticket writes (the ticket tests check both on the default one).
//
// The writers of each group live in their own file:
//
//   document and product resources  insertCustomerInfo, insertRunList,
//                                   insertLayoutElement, insertLayout,
//                                   insertComponent, insertContact
//   media resources                 insertMediaResources, insertMedia
//   layout preparation              insertLayoutPreparationParams,
//                                   insertPageCell
//   colour and rendering            insertInterpretingParams,
//                                   insertRenderingParams,
//                                   insertColorantControl,
//                                   insertColorCorrectionParams,
//                                   insertColorSpaceConversionParams,
//                                   insertTrappingDetails,
//                                   insertScreeningParams,
//                                   insertScreenSelector,
//                                   insertAMScreenSelectors,
//                                   insertFrequencyScreenSelector
//   digital printing                insertDigitalPrintingParams,
//                                   insertOutputBin
//   finishing                       insertCoverApplicationParams,
//                                   insertMailboxDetails,
//                                   insertHoleMakingParams,
//                                   insertFoldingParams,
//                                   insertStitchingParams,
//                                   insertGatheringParams,
//                                   insertTrimmingParams
#pragma once

#include <cstdint>
#include <string>

// The processes of the Types list, in its order.
enum EJdfProcess {
    JDFPROCESS_LAYOUTPREPARATION = 0,
    JDFPROCESS_IMPOSITION,
    JDFPROCESS_INTERPRETING,
    JDFPROCESS_RENDERING,
    JDFPROCESS_COLORCORRECTION,
    JDFPROCESS_COLORSPACECONVERSION,
    JDFPROCESS_TRAPPING,
    JDFPROCESS_SCREENING,
    JDFPROCESS_DIGITALPRINTING,
    JDFPROCESS_COVERAPPLICATION,
    JDFPROCESS_MAILBOX,
    JDFPROCESS_HOLEMAKING,
    JDFPROCESS_FOLDING,
    JDFPROCESS_STITCHING,
    JDFPROCESS_GATHERING,
    JDFPROCESS_TRIMMING,
    JDFPROCESS_COUNT
};

// "ProcessID_" and the process number in decimal.
std::u16string ProcessResourceId(int processNumber);
// "Product_" and the process number in decimal.
std::u16string ProductId(int processNumber);

// A page range of the sheet plan as a RunIndex text: each bound as a signed
// 16-bit number, lowered by one when not negative, then "min ~ max", or min
// alone when the two are equal. The whole document reads "0 ~ -1".
std::u16string RunIndexText(int16_t rangeMin, int16_t rangeMax);

// A setting's text made fit for the ticket: characters XML cannot carry
// (controls other than tab, line feed and carriage return, U+FFFE, U+FFFF
// and unpaired surrogates) are removed, with an INFO line when any were.
std::u16string JdfText(const std::u16string& text);
