#include "VelmoData/steeltable/SteelMark.h"

#include "VelmoData/steeltable/SteelTableForm.h"

#include <cstddef>

namespace
{
constexpr int kMarkRowVersion = 0;
constexpr long kMarkMinRowBytes = 4 + 4 + 13 * 4;

const char* const kBaseMarks[] = {"거더NO", "SP.NO", "단면문자", "단면NO", "TAG1", "TAG2",
                                  "TAG3", "TAG4", "Sr. 1", "Sr. A", "Sr. a", "Sr. A 간략",
                                  "Sr. a 간략", "(-)", "두께", "길이", "재질", "없음"};
const char* const kSerialTypes[] = {"SPLICE", "거더", "BLOCK", "현재교량", "여러교량블력", "여러교량전체"};
const char* const kSrBases[] = {"순서대로", "사용 빈도순(대)", "사용 빈도순(소)", "길이별 순서(대)", "길이별 순서(소)"};

template <std::size_t N>
long FindName(const char* const (&names)[N], const CString& s)
{
	for (std::size_t i = 0; i < N; ++i)
		if (s == names[i])
			return static_cast<long>(i);
	return -1;
}

template <std::size_t N>
CString NameOf(const char* const (&names)[N], long nCode)
{
	if (nCode < 0 || nCode >= static_cast<long>(N))
		return CString();
	return CString(names[nCode]);
}

// Name, "SECTION", fixed texts 1-4, serial scope, mark parts 1-10, number,
// serial order.
const char* const kSectionRules[] = {
	"A, SECTION, , , , , 현재교량, 단면문자, , , , , , , , , , 1, 길이별 순서(대)",
	"P, SECTION, , , , , 현재교량, 단면문자, , , , , , , , , , 1, 길이별 순서(대)",
	"CU, SECTION, , , , , 현재교량, 단면문자, 단면NO, , , , , , , , , 1, 길이별 순서(대)",
	"CL, SECTION, , , , , 현재교량, 단면문자, 단면NO, , , , , , , , , 1, 길이별 순서(대)",
	"CX, SECTION, , , , , 현재교량, 단면문자, 단면NO, , , , , , , , , 1, 길이별 순서(대)",
	"B, SECTION, , , , , 현재교량, 단면문자, 단면NO, , , , , , , , , 1, 길이별 순서(대)",
	"D, SECTION, , , , , 현재교량, 단면문자, 단면NO, , , , , , , , , 1, 길이별 순서(대)",
	"E, SECTION, , , , , 현재교량, 단면문자, 단면NO, , , , , , , , , 1, 길이별 순서(대)",
	"F, SECTION, , , , , 현재교량, 단면문자, 단면NO, , , , , , , , , 1, 길이별 순서(대)",
	"G, SECTION, , , , , 현재교량, 단면문자, 단면NO, , , , , , , , , 1, 길이별 순서(대)",
	"현장이음, SECTION, SP, , , , 거더, TAG1, 단면NO, , , , , , , , , 1, 순서대로",
	"상판, SECTION, TF, , , , 거더, TAG1, Sr. 1, , , , , , , , , 1, 순서대로",
	"하판, SECTION, BF, , , , 거더, TAG1, Sr. 1, , , , , , , , , 1, 순서대로",
	"좌측복부판, SECTION, LW, , , , 거더, TAG1, Sr. 1, , , , , , , , , 1, 순서대로",
	"우측복부판, SECTION, RW, , , , 거더, TAG1, Sr. 1, , , , , , , , , 1, 순서대로",
	"세로보, SECTION, STR, , , , 거더, 거더NO, TAG1, Sr. 1, , , , , , , , 1, 순서대로",
	"가로보, SECTION, CR, , , , 거더, 거더NO, TAG1, Sr. 1, , , , , , , , 1, 순서대로",
	"외측가로보, SECTION, WG, , , , 거더, 거더NO, TAG1, Sr. 1, , , , , , , , 1, 순서대로",
	"외측빔, SECTION, CS, , , , 거더, 거더NO, TAG1, Sr. 1, , , , , , , , 1, 순서대로",
	"내부출입구, SECTION, DOR, , , , 거더, TAG1, Sr. 1, , , , , , , , , 1, 순서대로",
	"맨홀, SECTION, MH, , , , 거더, TAG1, Sr. 1, , , , , , , , , 1, 순서대로",
	"환기구, SECTION, FP, , , , 거더, TAG1, Sr. 1, , , , , , , , , 1, 순서대로",
	"시점교대, SECTION, BR, S, , , 거더, TAG1, (-), TAG2, , , , , , , , 1, 순서대로",
	"종점교대, SECTION, BR, E, , , 거더, TAG1, (-), TAG2, , , , , , , , 1, 순서대로",
	"시점슬래브, SECTION, SLAB, S, , , 거더, TAG1, (-), TAG2, , , , , , , , 1, 순서대로",
	"종점슬래브, SECTION, SLAB, E, , , 거더, TAG1, (-), TAG2, , , , , , , , 1, 순서대로",
	"시점거더, SECTION, BOX, S, , , 거더, TAG1, (-), TAG2, , , , , , , , 1, 순서대로",
	"종점거더, SECTION, BOX, E, , , 거더, TAG1, (-), TAG2, , , , , , , , 1, 순서대로",
	"시작 TAPER, SECTION, B/L, S, , , 거더, TAG1, (-), TAG2, , , , , , , , 1, 순서대로",
	"종점 TAPER, SECTION, B/L, E, , , 거더, TAG1, (-), TAG2, , , , , , , , 1, 순서대로",
	"시작 CURVE, SECTION, B/L, S, , , 거더, TAG1, (-), TAG2, , , , , , , , 1, 순서대로",
	"종점 CURVE, SECTION, B/L, E, , , 거더, TAG1, (-), TAG2, , , , , , , , 1, 순서대로",
	"잭업단면, SECTION, J, , , , 거더, TAG1, Sr. 1, , , , , , , , , 1, 순서대로",
	"평면선형, SECTION, BC, , , , 거더, TAG1, , , , , , , , , , 1, 순서대로",
	"평면선형 EC, SECTION, EC, , , , 거더, TAG1, , , , , , , , , , 1, 순서대로",
	"평면선형 BTC, SECTION, BTC, , , , 거더, TAG1, , , , , , , , , , 1, 순서대로",
	"평면선형 ETC, SECTION, ETC, , , , 거더, TAG1, , , , , , , , , , 1, 순서대로",
	"평면선형 KAA, SECTION, KAA, , , , 거더, TAG1, , , , , , , , , , 1, 순서대로",
	"평면선형 KAE, SECTION, KAE, , , , 거더, TAG1, , , , , , , , , , 1, 순서대로",
	"평면선형 BVC, SECTION, BVC, , , , 거더, TAG1, , , , , , , , , , 1, 순서대로",
	"평면선형 EVC, SECTION, EVC, , , , 거더, TAG1, , , , , , , , , , 1, 순서대로",
	"평면선형 SLOPE, SECTION, SUPER, , , , 거더, TAG1, , , , , , , , , , 1, 순서대로",
};

// Four names, fixed texts 1-4, serial scope, mark parts 1-10, number,
// serial order.
const char* const kWeldRules[] = {
	"일반, 상판, 일반, 상판, #T, , , , SPLICE, TAG1, 두께, 두께, , , , , , , , 1, 순서대로",
	"일반, 하판, 일반, 하판, #B, , , , SPLICE, TAG1, 두께, 두께, , , , , , , , 1, 순서대로",
	"일반, 복부판, 일반, 복부판, #W, , , , SPLICE, TAG1, 두께, 두께, , , , , , , , 1, 순서대로",
};

// Builds a rule from items, the fixed texts starting at nFirst.
CSteelMarkData* MakeRule(const CStringArray& items, int nFirst)
{
	CSteelMarkData* p = new CSteelMarkData;
	for (int i = 0; i < CSteelMarkData::kTexts; ++i)
		p->m_sText[i] = items.GetAt(nFirst + i);
	p->m_nSerialType = CSteelMark::GetShopSerialType(items.GetAt(nFirst + 4));
	for (int i = 0; i < CSteelMarkData::kParts; ++i)
		p->m_nPart[i] = CSteelMark::GetShopBaseMark(items.GetAt(nFirst + 5 + i));
	p->m_nNumber = SteelItemLong(items.GetAt(nFirst + 15));
	p->m_nSrBase = CSteelMark::GetShopSrBase(items.GetAt(nFirst + 16));
	return p;
}
} // namespace

CSteelMarkData::CSteelMarkData() : m_nNumber(0), m_nSerialType(0), m_nSrBase(0)
{
	for (long& n : m_nPart)
		n = 0;
}

CSteelMarkData::~CSteelMarkData() = default;

void CSteelMarkData::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << kMarkRowVersion;
		for (const CString& s : m_sText)
			ar << s;
		for (long n : m_nPart)
			ar << static_cast<int>(n);
		ar << static_cast<int>(m_nNumber) << static_cast<int>(m_nSerialType) << static_cast<int>(m_nSrBase);
		return;
	}
	int nVersion = 0;
	int n = 0;
	ar >> nVersion;
	for (CString& s : m_sText)
		ar >> s;
	for (long& part : m_nPart)
	{
		ar >> n;
		part = n;
	}
	ar >> n;
	m_nNumber = n;
	ar >> n;
	m_nSerialType = n;
	ar >> n;
	m_nSrBase = n;
}

CSteelMark::CSteelMark()
{
	SetDataSectionInit();
	SetDataWeldInit();
}

CSteelMark::~CSteelMark()
{
	for (long k = 0; k < MARK_KINDS; ++k)
		RemoveAll(k);
}

void CSteelMark::RemoveAll(long nKind)
{
	if (nKind < 0 || nKind >= MARK_KINDS)
		return;
	DeleteSteelRows(m_MarkArr[nKind]);
}

void CSteelMark::SetDataSectionInit()
{
	CStringArray items;
	for (const char* text : kSectionRules)
		if (SplitSteelRowText(items, text, 19))
			m_MarkArr[MARK_SECTION].Add(MakeRule(items, 2));
}

void CSteelMark::SetDataWeldInit()
{
	CStringArray items;
	for (const char* text : kWeldRules)
		if (SplitSteelRowText(items, text, 21))
			m_MarkArr[MARK_WELD].Add(MakeRule(items, 4));
}

void CSteelMark::SerializeList(CArchive& ar, long nKind)
{
	CObArray& list = m_MarkArr[nKind];
	if (ar.IsStoring())
	{
		ar << static_cast<int>(list.GetSize());
		for (INT_PTR i = 0; i < list.GetSize(); ++i)
			list.GetAt(i)->Serialize(ar);
		return;
	}
	ReadSteelRowsInPlace<CSteelMarkData>(ar, list, ReadSteelRowCount(ar, kMarkMinRowBytes));
}

void CSteelMark::Serialize(CArchive& ar)
{
	SerializeList(ar, MARK_SECTION);
	SerializeList(ar, MARK_WELD);
}

long CSteelMark::GetShopBaseMark(CString sName)
{
	return FindName(kBaseMarks, sName);
}

long CSteelMark::GetShopSerialType(CString sName)
{
	return FindName(kSerialTypes, sName);
}

long CSteelMark::GetShopSrBase(CString sName)
{
	return FindName(kSrBases, sName);
}

CString CSteelMark::GetShopSerialType(long nCode)
{
	return NameOf(kSerialTypes, nCode);
}

CString CSteelMark::GetShopSrBase(long nCode)
{
	return NameOf(kSrBases, nCode);
}

CString CSteelMark::GetBaseMarkName(long nCode)
{
	return NameOf(kBaseMarks, nCode);
}

CString CSteelMark::GetShopBaseMark(long nIndex, long nItem, long nKind) const
{
	if (nItem == 4)
		return CString();
	if (nKind < 0 || nKind >= MARK_KINDS)
		return GetBaseMarkName(nIndex);
	if (nIndex < 0 || nIndex >= GetListSize(nKind))
		return CString();
	const CSteelMarkData* p = GetMark(nKind, nIndex);
	if (nItem >= 0 && nItem <= 3)
		return p->m_sText[nItem];
	if (nItem >= 5 && nItem <= 14)
		return GetBaseMarkName(p->m_nPart[nItem - 5]);
	return CString();
}
