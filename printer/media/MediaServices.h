// The media collection services in one include: the collection and its
// keys, catalog conversion, reference rewriting, display and JSON texts and
// the effective media size.
#pragma once

#include "EffectiveMediaSize.h"
#include "MediaCatalogConversion.h"
#include "MediaCollection.h"
#include "MediaDisplayText.h"
#include "MediaJson.h"
#include "MediaReferences.h"
