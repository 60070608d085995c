/*
 * Gives a girder's detail settings their defaults, copies and compares them, and moves them to and
 * from an archive. SerializeSangse handles both storing and loading in one sequence, steered by
 * the version number at its head, while SerializeForOldVersion just reads the earlier record.
 * Values that a record does not hold keep what the object had before, which in a new object is the
 * constructor's default. The constructor, operator= and SerializeSangse go through the same
 * archived fields, so a new field has to be entered in each of them.
 */
#include "VelmoData/girder/PlateSangSeDo.h"

#include "VelmoData/bridge/ArchiveItems.h"

#include <DavaroGeo/DoubleArray.h>

#include <algorithm>
#include <iterator>

using velmo_archive::Item;
using velmo_archive::Items;

namespace
{
// The old record lists layout tables beyond the 200 fixed entries by a
// stored count; anything above this is damage.
constexpr long kMaxOldTable = 100000;

// T is deduced from both arguments, so the value must have the exact element type; hence BYTE(0)
// and 0L in the calls below.
template <class T, size_t N>
void Fill(T (&arr)[N], T v)
{
	std::fill(std::begin(arr), std::end(arr), v);
}

// Both arrays share N, so a size mismatch does not compile.
template <class T, size_t N>
void CopyArr(T (&to)[N], const T (&from)[N])
{
	std::copy(std::begin(from), std::end(from), std::begin(to));
}

// Reads values that have no field here, so that the archive stands at the next item.
void Skip(CArchive& ar, int nDoubles)
{
	double d = 0.0;
	for (int i = 0; i < nDoubles; ++i)
		ar >> d;
}
}  // namespace

CPlateSangSeDo::CPlateSangSeDo(CPlateGirderApp* pGirder) : m_pGirder(pGirder)
{
	Fill(m_dWaterOut, 0.0);
	m_dEtcValue = 0.0;
	Fill(m_bEtcFlag, BYTE(0));
	Fill(m_dHStiffDetail, 35.0);
	Fill(m_dFactDetail, 0.0);
	Fill(m_dScallop, 0.0);
	Fill(m_dEtcDetail, 0.0);
	Fill(m_bScallopOption, BYTE(0));
	Fill(m_dStagingRing, 0.0);
	// Must follow the Fill above, which would otherwise reset it to 0.
	m_dStagingRing[7] = 10.0;
	m_bStagingRingType = 0;
	Fill(m_dSlabAnchor, 0.0);
	m_bSlabAnchorOption = 0;
	Fill(m_dGussetDetail, 0.0);
	m_nGussetDetail = 1;
	Fill(m_dAbutDoor, 0.0);
	m_nAbutDoor = 1;
	Fill(m_dManholeDoor, 0.0);
	m_nManholeDoor = 1;
	m_bManholeDoor = 1;
	Fill(m_dEtcDetail2, 0.0);
	m_dEtcDetail2[4] = 10.0;
	m_nLiftLugRows = 0;
	for (auto& row : m_dLiftLug)
		Fill(row, 0.0);
	Fill(m_nLiftLugAddPlate, 0L);
	Fill(m_nLiftLugSidePlate, 0L);
	m_dSquareStud[0] = 50.0;
	m_dSquareStud[1] = 30.0;
	m_dSquareStud[2] = 250.0;
	Fill(m_dStud, 0.0);
	m_bStudKind = 0;
	m_nStudCount = 0;
	Fill(m_dStudSpace, 0.0);
	// Slots 1, 3 and 5 are the minimum, middle and standard stud spacing behind the header's
	// accessors.
	const double kZone[6] = {0.0, 125.0, 0.0, 250.0, 0.0, 500.0};
	CopyArr(m_dStudZone, kZone);
	Fill(m_bStudOption, BYTE(0));
	Fill(m_dTableA, 0.0);
	Fill(m_dTableB, 0.0);
	Fill(m_nTableC, 0L);
	Fill(m_dTableD, 0.0);
	m_nOption[0] = m_nOption[1] = 1;
}

// The work array owns its objects: CObArray does not delete what its pointers refer to, so it is
// done here. An object put into it must come from new and must not be deleted elsewhere.
CPlateSangSeDo::~CPlateSangSeDo()
{
	for (INT_PTR i = 0; i < m_arrWork.GetSize(); ++i)
		delete m_arrWork.GetAt(i);
	m_arrWork.RemoveAll();
}

// Copies field by field because some members must not be copied. The scallop and chamfer views
// point into their own object's m_dScallop and would end up on o's array, and shared work pointers
// would be deleted twice.
CPlateSangSeDo& CPlateSangSeDo::operator=(const CPlateSangSeDo& o)
{
	// Needed for more than speed: std::copy does not allow the target to begin inside the source
	// range.
	if (this == &o)
		return *this;
	CopyArr(m_dWaterOut, o.m_dWaterOut);
	m_dEtcValue = o.m_dEtcValue;
	CopyArr(m_bEtcFlag, o.m_bEtcFlag);
	CopyArr(m_dHStiffDetail, o.m_dHStiffDetail);
	CopyArr(m_dFactDetail, o.m_dFactDetail);
	CopyArr(m_dScallop, o.m_dScallop);
	CopyArr(m_dEtcDetail, o.m_dEtcDetail);
	CopyArr(m_bScallopOption, o.m_bScallopOption);
	CopyArr(m_dStagingRing, o.m_dStagingRing);
	m_bStagingRingType = o.m_bStagingRingType;
	CopyArr(m_dSlabAnchor, o.m_dSlabAnchor);
	m_bSlabAnchorOption = o.m_bSlabAnchorOption;
	CopyArr(m_dGussetDetail, o.m_dGussetDetail);
	m_nGussetDetail = o.m_nGussetDetail;
	CopyArr(m_dAbutDoor, o.m_dAbutDoor);
	m_nAbutDoor = o.m_nAbutDoor;
	CopyArr(m_dManholeDoor, o.m_dManholeDoor);
	m_nManholeDoor = o.m_nManholeDoor;
	m_bManholeDoor = o.m_bManholeDoor;
	CopyArr(m_dEtcDetail2, o.m_dEtcDetail2);
	m_nLiftLugRows = o.m_nLiftLugRows;
	for (int i = 0; i < kLiftLugValues; ++i)
		CopyArr(m_dLiftLug[i], o.m_dLiftLug[i]);
	CopyArr(m_nLiftLugAddPlate, o.m_nLiftLugAddPlate);
	CopyArr(m_nLiftLugSidePlate, o.m_nLiftLugSidePlate);
	CopyArr(m_dSquareStud, o.m_dSquareStud);
	CopyArr(m_dStud, o.m_dStud);
	m_bStudKind = o.m_bStudKind;
	m_nStudCount = o.m_nStudCount;
	CopyArr(m_dStudSpace, o.m_dStudSpace);
	CopyArr(m_dStudZone, o.m_dStudZone);
	CopyArr(m_bStudOption, o.m_bStudOption);
	CopyArr(m_dTableA, o.m_dTableA);
	CopyArr(m_dTableB, o.m_dTableB);
	CopyArr(m_nTableC, o.m_nTableC);
	CopyArr(m_dTableD, o.m_dTableD);
	CopyArr(m_nOption, o.m_nOption);
	return *this;
}

BOOL CPlateSangSeDo::IsSameWaterOut(const CPlateSangSeDo& o) const
{
	// The comparison is exact, so even a rounding difference counts. Indices 5 and 9 to 11 may
	// differ and the result is still TRUE.
	for (int i : {0, 1, 2, 3, 4, 6, 7, 8})
		if (m_dWaterOut[i] != o.m_dWaterOut[i])
			return FALSE;
	return TRUE;
}

void CPlateSangSeDo::SetFillAssemVariable(CDoubleArray& arr) const
{
	// Appends nine values without clearing arr. Index 0 goes in twice, in first and seventh place,
	// so the positions do not match the indices of m_dWaterOut.
	for (int i : {0, 1, 2, 3, 4, 6, 0, 7, 8})
		arr.Add(m_dWaterOut[i]);
}

// Layout by version v (an item gated "v > k" is present only in newer records):
// version; water outlet 1-9, (v > 4) 10-12, etc value, 2 etc flags;
// h-stiffener details 3, factory-joint taper 2, scallop 1-2, (v > 6) 3-4;
// etc details 4, scallop options 4; staging ring 8 and its type;
// gusset details 23, (v > 5) option; abutment doors 6, (v > 5) option;
// manhole 3, (v > 5) option, flag; etc details 1-2, (v > 2) ((v > 3) 3) 4-11;
// stud 3, kind, count, zone 6, options 3, spaces 20;
// 800 x (table B (float before v 11), A, C, D);
// (v > 1) lug rows, then per lug row 15 values, add plate, side plate;
// (v > 7) slab anchor 4 and option; (v > 8) options 2; (v >= 11) square stud 3.
void CPlateSangSeDo::SerializeSangse(CArchive& ar)
{
	// Storing writes kVersion, which opens every gate below; loading replaces v with the record's
	// own number. A version 6 record, for example, brings water outlets 10-12 and the gusset
	// option but leaves m_dScallop[2] and [3] as they were.
	long v = kVersion;
	Item(ar, v);
	for (int i = 0; i < 9; ++i)
		Item(ar, m_dWaterOut[i]);
	if (v > 4)
		for (int i = 9; i < 12; ++i)
			Item(ar, m_dWaterOut[i]);
	Item(ar, m_dEtcValue);
	Items(ar, m_bEtcFlag);
	Items(ar, m_dHStiffDetail);
	Items(ar, m_dFactDetail);
	Item(ar, m_dScallop[0]);
	Item(ar, m_dScallop[1]);
	if (v > 6)
	{
		Item(ar, m_dScallop[2]);
		Item(ar, m_dScallop[3]);
	}
	Items(ar, m_dEtcDetail);
	Items(ar, m_bScallopOption);
	Items(ar, m_dStagingRing);
	Item(ar, m_bStagingRingType);
	Items(ar, m_dGussetDetail);
	if (v > 5)
		Item(ar, m_nGussetDetail);
	Items(ar, m_dAbutDoor);
	if (v > 5)
		Item(ar, m_nAbutDoor);
	Items(ar, m_dManholeDoor);
	if (v > 5)
		Item(ar, m_nManholeDoor);
	Item(ar, m_bManholeDoor);
	Item(ar, m_dEtcDetail2[0]);
	Item(ar, m_dEtcDetail2[1]);
	if (v > 2)
	{
		// Version 3 records go from index 1 straight to index 3; reading index 2 from them would
		// shift all that follows.
		if (v > 3)
			Item(ar, m_dEtcDetail2[2]);
		for (int i = 3; i < 11; ++i)
			Item(ar, m_dEtcDetail2[i]);
	}
	Items(ar, m_dStud);
	Item(ar, m_bStudKind);
	Item(ar, m_nStudCount);
	Items(ar, m_dStudZone);
	Items(ar, m_bStudOption);
	Items(ar, m_dStudSpace);
	for (int i = 0; i < kTable; ++i)
	{
		// Older records hold this column as float, half the size of a double, so reading it as
		// double would misplace the rest of the record.
		if (v < 11 && ar.IsLoading())
		{
			float f = 0.0f;
			ar >> f;
			m_dTableB[i] = f;
		}
		else
			Item(ar, m_dTableB[i]);
		Item(ar, m_dTableA[i]);
		Item(ar, m_nTableC[i]);
		Item(ar, m_dTableD[i]);
	}
	if (v > 1)
	{
		Item(ar, m_nLiftLugRows);
		// The record runs lug row by lug row while the array is indexed [value][row], so Items on
		// the whole array would give another order. Every row is archived, whatever m_nLiftLugRows
		// says.
		for (int k = 0; k < kLiftLugRows; ++k)
		{
			for (int i = 0; i < kLiftLugValues; ++i)
				Item(ar, m_dLiftLug[i][k]);
			Item(ar, m_nLiftLugAddPlate[k]);
			Item(ar, m_nLiftLugSidePlate[k]);
		}
	}
	if (v > 7)
	{
		Items(ar, m_dSlabAnchor);
		Item(ar, m_bSlabAnchorOption);
	}
	if (v > 8)
		Items(ar, m_nOption);
	// Records of versions 9 and 10 end before this block, so a new object keeps 50, 30 and 250.
	if (v >= 11)
		Items(ar, m_dSquareStud);
}

void CPlateSangSeDo::SerializeForOldVersion(CArchive& ar)
{
	if (ar.IsStoring())
		return;
	double d = 0.0;
	ar >> d;
	// The old record has one value where there are now two slots, so both receive it.
	m_dAbutDoor[0] = m_dAbutDoor[3] = d;
	ar >> d;
	m_dAbutDoor[1] = m_dAbutDoor[4] = d;
	CString sSkip;
	ar >> sSkip >> sSkip;
	Skip(ar, 1);
	ar >> m_dEtcValue;
	// The old record carries no flags here; a positive value switches both on, otherwise they stay
	// as they are.
	if (m_dEtcValue > 0.0)
		m_bEtcFlag[0] = m_bEtcFlag[1] = 1;
	ar >> m_dStud[0] >> m_dStud[1] >> m_dStud[2];
	WORD wCount = 0;
	// byA tells whether the extension block follows. byC is read inside that block, so with byA at
	// 0 it stays 0 and the two later blocks are passed over as well.
	BYTE byA = 0, byC = 0, bySkip = 0;
	ar >> wCount >> byA >> bySkip;
	m_nStudCount = wCount;
	for (double& s : m_dStudSpace)
		ar >> s;
	// The 200 doubles and 200 ints are read and dropped; the layout tables of this object are not
	// filled from them.
	Skip(ar, 200);
	for (int i = 0; i < 200; ++i)
	{
		int n = 0;
		ar >> n;
	}
	ar >> m_dScallop[0] >> m_dScallop[1];
	Skip(ar, 5);
	ar >> m_dHStiffDetail[0] >> m_dHStiffDetail[1] >> m_dWaterOut[0] >> m_dWaterOut[1] >> m_dWaterOut[2] >>
		m_dWaterOut[6] >> m_dWaterOut[7] >> m_dFactDetail[0] >> m_dFactDetail[1] >> m_dHStiffDetail[2];
	int nP = 0, nQ = 0;
	if (byA != 0)
	{
		int n = 0;
		Skip(ar, 2);
		ar >> n;
		BYTE by[4] = {0, 0, 0, 0};
		ar >> by[0] >> by[1] >> by[2] >> by[3];
		byC = by[1];
		ar >> d;
		m_dAbutDoor[2] = m_dAbutDoor[5] = d;
		ar >> m_dStudZone[0] >> m_dStudZone[2] >> m_dStudZone[3] >> m_dManholeDoor[0] >> m_dManholeDoor[1] >>
			m_dEtcDetail2[0] >> m_dEtcDetail2[1];
		ar >> nP >> nQ;
		// The counts are checked before they drive the loops below.
		ar.CheckCount(nP, kMaxOldTable);
		ar.CheckCount(nQ, kMaxOldTable);
		m_dEtcDetail2[2] = 125.0;
	}
	if (byC != 0)
	{
		int n = 0;
		for (int i = 0; i < 200; ++i)
		{
			ar >> n;
			Skip(ar, 1);
		}
		// Entries beyond the first 200: nP = 203 reads three more, nP = 200 or less none. The
		// double comes before the int here, the reverse of the other two loops, and that order
		// must be kept.
		for (int i = 200; i < nP; ++i)
		{
			Skip(ar, 1);
			ar >> n;
		}
		for (int i = 200; i < nQ; ++i)
		{
			ar >> n;
			Skip(ar, 1);
		}
	}
	// Only this variant brings water outlet indices 3, 4, 5 and 8; with another byC they keep
	// their values.
	if (byC == 2)
	{
		ar >> m_dWaterOut[8] >> m_dWaterOut[3] >> m_dWaterOut[4] >> m_dWaterOut[5];
		Skip(ar, 7);
	}
	// Set whichever blocks were present, since the old record supplies none of the three.
	m_dEtcDetail2[3] = 200.0;
	m_dEtcDetail2[4] = 10.0;
	m_dEtcDetail2[5] = 400.0;
}
