// libFuzzer target of the profile XML parser and editor. The input is a
// document; when it parses, its elements are listed, a group with two data
// elements is added as the last child of the root, and the edited text is
// parsed again: it must list the same elements with the added ones at the
// end, their data as given. (The first search of a document enters its root,
// so the lists are of the root's descendants.)
//
// Input layout: the first byte chooses the text's form (UTF-8 bytes widened
// one to one, or UTF-16 code units); a byte 0x00 splits the document from the
// data of the two added elements (split again by 0x01).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "XmlProfileMarkup.h"

namespace {

struct Element {
    int depth;
    std::u16string tag;
    std::u16string data;
    bool leaf;
    bool operator==(const Element& o) const {
        return depth == o.depth && tag == o.tag && leaf == o.leaf && (!leaf || data == o.data);
    }
};

void List(CXMLmarkup& doc, int depth, std::vector<Element>& out) {
    while (out.size() < 5000 && doc.FindElem(nullptr)) {
        const std::size_t at = out.size();
        out.push_back({depth, doc.GetTagName().Str(), doc.GetData().Str(), true});
        if (doc.IntoElem()) {
            const std::size_t before = out.size();
            List(doc, depth + 1, out);
            out[at].leaf = out.size() == before;
            doc.OutOfElem();
        }
    }
}

std::u16string Text(const uint8_t* data, std::size_t size, bool wide) {
    return wide ? fuzzinput::Wide(data, size) : fuzzinput::Widened(fuzzinput::Narrow(data, size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 65536) return 0;
    const bool wide = data[0] & 1;
    ++data;
    --size;
    std::size_t split = 0;
    while (split < size && data[split] != 0) ++split;
    const std::u16string document = Text(data, split, wide);
    std::u16string first, second;
    if (split < size) {
        const std::u16string rest = Text(data + split + 1, size - split - 1, wide);
        const std::size_t cut = rest.find(u'\x01');
        first = rest.substr(0, cut);
        if (cut != std::u16string::npos) second = rest.substr(cut + 1);
    }
    // The editor takes NUL-terminated data: a NUL would end it early.
    for (auto* t : {&first, &second})
        if (t->find(u'\0') != std::u16string::npos) t->resize(t->find(u'\0'));

    // The first search enters the root: the listing is of its children.
    CXMLmarkup original;
    if (!original.SetDoc(document.c_str())) return 0;
    std::vector<Element> before;
    List(original, 1, before);
    if (before.size() >= 5000) return 0;

    CXMLmarkup edited(document.c_str());
    while (edited.FindElem(nullptr)) {
    }
    if (!edited.StartGroup(u"Added")) {
        // A root without children may be an empty element, which takes none.
        if (before.empty()) return 0;
        fuzzinput::Broken("edit refused");
    }
    if (!edited.AddElem(u"First", first.c_str()) || !edited.AddElem(u"Second", second.c_str()) ||
        !edited.EndGroup())
        fuzzinput::Broken("edit refused");

    CXMLmarkup reread;
    if (!reread.SetDoc(edited.GetDoc().GetString())) fuzzinput::Broken("edited document does not parse");
    std::vector<Element> after;
    List(reread, 1, after);

    std::vector<Element> expected = before;
    expected.push_back({1, u"Added", u"", false});
    expected.push_back({2, u"First", first, true});
    expected.push_back({2, u"Second", second, true});
    if (after.size() != expected.size()) {
        std::fprintf(stderr, "%zu elements, %zu expected; document: %s\n", after.size(), expected.size(),
                     fuzzinput::Utf8(edited.GetDoc().Str()).c_str());
        fuzzinput::Broken("edited document lists another number of elements");
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!(after[i] == expected[i])) {
            std::fprintf(stderr, "element %zu: depth %d/%d, tag %s/%s, data %s/%s\n", i, after[i].depth,
                         expected[i].depth, fuzzinput::Utf8(after[i].tag).c_str(),
                         fuzzinput::Utf8(expected[i].tag).c_str(), fuzzinput::Utf8(after[i].data).c_str(),
                         fuzzinput::Utf8(expected[i].data).c_str());
            std::fprintf(stderr, "document: %s\n", fuzzinput::Utf8(edited.GetDoc().Str()).c_str());
            fuzzinput::Broken("edited document lists another element");
        }
    }
    return 0;
}
