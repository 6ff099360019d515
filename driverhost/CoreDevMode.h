// The DEVMODE the stand-in core builds for a printer and a job: the public
// part (220 bytes), the core's own private part behind it, and the
// plug-in's private part after that, all in one block whose dmDriverExtra
// covers both private parts, as the core keeps them.
#pragma once

#include <string>
#include <vector>

#include "CorePaper.h"
#include "DriverKit.h"

namespace driverhost {

inline constexpr DWORD kCorePartOffset = sizeof(DEVMODEW);
inline constexpr DWORD kOemPartOffset = sizeof(DEVMODEW) + sizeof(PSCORE_PRIVATE_DEVMODE);
// The driver version the core writes into its DEVMODEs.
inline constexpr WORD kCoreDriverVersion = 0x0600;
// The largest private part the core accepts from a plug-in: both private
// parts must fit the 16 bits of dmDriverExtra.
inline constexpr DWORD kMaxOemPartSize = 0xFFFFu - sizeof(PSCORE_PRIVATE_DEVMODE);

struct CoreDevModeSpec {
    std::u16string deviceName;
    const CorePaper* paper = nullptr;  // null: A4
    SHORT defaultSource = 7;
    SHORT copies = 1;
};

// A DEVMODE with the core's defaults and `oemSize` zero bytes for the
// plug-in's part.
std::vector<BYTE> BuildCoreDevMode(const CoreDevModeSpec& spec, DWORD oemSize);

inline DEVMODEW* PublicPart(std::vector<BYTE>& dm) { return reinterpret_cast<DEVMODEW*>(dm.data()); }
inline PSCORE_PRIVATE_DEVMODE* CorePart(std::vector<BYTE>& dm) {
    return reinterpret_cast<PSCORE_PRIVATE_DEVMODE*>(dm.data() + kCorePartOffset);
}
// Null when the block has no plug-in part.
inline BYTE* OemPart(std::vector<BYTE>& dm) { return dm.size() > kOemPartOffset ? dm.data() + kOemPartOffset : nullptr; }

}  // namespace driverhost
