#pragma once
// A dimension chain whose texts that do not fit their spans stand beside
// them: the segments are given first, then placed and drawn together, so
// that a short span's text can move before or beyond its extension lines
// into the room its neighbours leave.

#include <Davaro/Davaro.h>

#include <vector>

namespace Davaro
{
// Where a segment's texts stand along the dimension line.
enum class DimTextPlace
{
	kCentre,  // between the segment's extension lines
	kBefore,  // before its first extension line, ending there
	kBeyond,  // beyond its last extension line, starting there
};

// One segment of a chain: its length, its texts as DimLineToExtend takes
// them (" " for no upper text) and, once placed, the width of the wider
// text and where the texts stand.
struct DimChainSegment
{
	double dLen = 0.0;
	CString sUpper, sLower;
	double dWidth = 0.0;
	DimTextPlace place = DimTextPlace::kCentre;
	// The row of texts it stands in: 0 beside the dimension line, 1 the next
	// row out, on the side of the measured points (a lone text of a short
	// span that finds no room beside it nor on the other side of the line).
	int nRow = 0;
};

// Paper millimetres a text keeps from an extension line it stands beside.
constexpr double kDimTextClearance = 0.5;

// Places the texts of a row of segments that follow each other (widths
// already set): a text that does not fit between its extension lines
// moves out beside them, as drafting practice writes the value of a span
// too short for it: a lone one beyond its span (before it where the next
// span has no room), the first of several short spans in a row before the
// first, the last beyond the last; one that finds no room beside stays on
// its span, on the other side of the line where its own side is taken, or
// (a segment with a text on one side only) in the next row of texts where
// both sides are taken.  A neighbour's text stays in the middle of its
// span; a moved text takes only the free half of that span beside it.  dGap: the distance of a moved text
// from its extension line; dClear: the room a text keeps from the lines of
// its span; dRoomAfter: the free length past the last segment; dRoomBefore
// the free length before the first (taken as free unless given: the caller
// moves what stands there).
void PlaceDimTexts(std::vector<DimChainSegment>& v, double dGap, double dClear, double dRoomAfter,
                   double dRoomBefore = 1e300);

// The width of a text as the engine writes it on a dimension line.
double DimTextWidth(const CDavaro& dom, const CString& sText);

// Draws the segments on level nLevel from the chain's cursor (set by
// DimMoveTo), their texts placed as PlaceDimTexts places them with the
// engine's arrowhead gap; dRoomAfter and dRoomBefore as there, in drawing
// units (a figure whose extent must not grow gives 0 for both).  A chain
// along y places its texts the same way along y; a chain with a negative
// length keeps every text on its span.  The segments come back placed.
void DimChainFitted(CDavaro& dom, std::vector<DimChainSegment>& v, long nLevel, double dRoomAfter,
                    double dRoomBefore = 1e300);
} // namespace Davaro
