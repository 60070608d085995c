#pragma once
// Member mark codes: the number by which the bills of materials, the steel
// tables, the drawings and the design name every piece of a girder and of the
// members attached to it.  The codes are stored in project files and in the
// quantity records, so their values never change.
//
// Codes 46 to 64 name the same pieces of a cross beam as 27 to 45, for a
// cross beam away from the supports (`General`).

namespace member_mark
{
enum Mark : long
{
	// girder plates and stiffeners
	kUpperFlange = 0,
	kLowerFlange = 1,
	kWeb = 2,
	kHStiffLeft = 3,
	kHStiffRight = 4,
	kVStiff = 5,
	kSupportStiff = 6,
	// vertical bracing: chords, diagonal, gusset, bolts
	kVBracingUpper = 7,
	kVBracingLower = 8,
	kVBracingDiagonal = 9,
	kVBracingGusset = 10,
	kVBracingBolt = 11,
	// horizontal bracing: member, gusset plate, bolts
	kHBracingMember = 12,
	kHBracingGusset = 13,
	kHBracingBolt = 14,
	// girder field splices
	kSpliceUpperOuter = 15,
	kSpliceUpperInner = 16,
	kSpliceUpperFiller = 17,
	kSpliceUpperBolt = 18,
	kSpliceLowerOuter = 19,
	kSpliceLowerInner = 20,
	kSpliceLowerFiller = 21,
	kSpliceLowerBolt = 22,
	kSpliceWebMoment = 23,
	kSpliceWebShear = 24,
	kSpliceWebFiller = 25,
	kSpliceWebBolt = 26,
	// cross beam at a support
	kCrWeb = 27,
	kCrFlangeUpper = 28,
	kCrFlangeLower = 29,
	kCrHSteel = 30,
	kCrBracketWeb = 31,
	kCrBracketUpper = 32,
	kCrBracketLower = 33,
	kCrBracketGusset = 34,
	kCrBracketGussetPlate = 35,
	kCrVStiff = 36,
	kCrHStiff = 37,
	kCrSpliceUpperUpper = 38,
	kCrSpliceUpperLower = 39,
	kCrSpliceLowerUpper = 40,
	kCrSpliceLowerLower = 41,
	kCrSpliceWebMoment = 42,
	kCrSpliceWebShear = 43,
	kCrSpliceWebFiller = 44,
	kCrSpliceBolt = 45,
	// the same pieces of a cross beam away from the supports
	kCrGeneralFirst = 46,
	kCrGeneralLast = 64,
	// accessories from the detail settings
	kStud = 127,
	kSquareStud = 128,
	kSlabAnchor = 129,
	kSolePlate = 130,
	kFacePlate = 131,
	kLiftLugPlate = 132,
	kLiftLugRing = 133,
	kLiftLugStiff = 134,
	kJackupLeft = 135,
	kJackupRight = 136,
	kJackupSolePlate = 137,
	kStagingRingA = 138,
	kStagingRingB = 139,
};

constexpr long kCrGeneralShift = kCrGeneralFirst - kCrWeb;

// The code of a cross-beam piece away from the supports.
constexpr long General(long nSupportMark)
{
	return nSupportMark + kCrGeneralShift;
}

// The code of the same piece at a support (a general cross-beam code turned
// back; every other code as it is).
constexpr long AtSupport(long nMark)
{
	return nMark >= kCrGeneralFirst && nMark <= kCrGeneralLast ? nMark - kCrGeneralShift : nMark;
}

// How the weight of a piece is reckoned; the values are those of the
// quantity records' kinds (`BM_KIND_NAME`), which the records store.
enum Kind : long
{
	kKindPlate = 0,
	kKindBolt = 1,
	kKindStud = 2,
	kKindAngle = 3,
	kKindCounted = 5,
	kKindFiller = 6,
	kKindHSection = 8,
	kKindSplicePlate = 9,
	kKindGusset = 10,
	kKindSolePlate = 11,
};

// The kind of a piece by its mark (a plate where the table lists none).
long QuantityKind(long nMark);
} // namespace member_mark
