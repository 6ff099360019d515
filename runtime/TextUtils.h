// The driver's text toolkit: encodings and string-type conversions,
// splitting and patching, numbers as text, and resource data.
#pragma once

#include "NumberText.h"
#include "TextEncoding.h"
#include "TextSplit.h"
#include "ResourceData.h"
