#include "VelmoData/steeltable/SteelScallop.h"

#include "VelmoData/steeltable/SteelTableForm.h"
#include <mfc/RecordVersion.h>

namespace
{
constexpr int kScallopTableVersion = 0;
constexpr int kScallopRowVersion = 0;
constexpr long kScallopMinRowBytes = 4 + 6 + 4;

const char* const kCutTypes[] = {"스캘럽", "채움", "모따기", "없음"};

// Piece 1, piece 2, piece 3 (section type, member name each), cut.
const char* const kScallopRows[] = {
	"일반, 상판, 일반, 상판, 일반, 복부판, 스캘럽",  // 0
	"일반, 하판, 일반, 하판, 일반, 복부판, 스캘럽",
	"일반, 상판, 일반, 복부판, 일반, 수직보강재, 스캘럽",
	"일반, 하판, 일반, 복부판, 일반, 수직보강재, 스캘럽",
	"가로보 지점부, 브라켓 복부판, 일반, 복부판, 일반, 상판, 스캘럽",
	"가로보 지점부, 브라켓 복부판, 일반, 복부판, 일반, 하판, 스캘럽",  // 5
	"가로보 지점부, 브라켓 복부판, 일반, 복부판, 가로보 지점부, 브라켓 하판, 스캘럽",
	"가로보 지점부, 브라켓 보강재, 일반, 복부판, 가로보 지점부, 브라켓 하판, 스캘럽",
	"가로보 지점부, 브라켓 보강재, 일반, 복부판, 일반, 하판, 스캘럽",
	"가로보 지점부, 수직보강재, 가로보 지점부, 브라켓 복부판, 가로보 지점부, 브라켓 상판, 스캘럽",
	"가로보 지점부, 수직보강재, 가로보 지점부, 브라켓 복부판, 가로보 지점부, 브라켓 하판, 스캘럽",  // 10
	"가로보 지점부, 브라켓 상판, 일반, 수직보강재, 일반, 복부판, 스캘럽",
	"가로보 지점부, 브라켓 하판, 일반, 수직보강재, 일반, 복부판, 스캘럽",
	"가로보 일반부, 브라켓 복부판, 일반, 복부판, 일반, 상판, 스캘럽",
	"가로보 일반부, 브라켓 복부판, 일반, 복부판, 일반, 하판, 스캘럽",
	"가로보 일반부, 브라켓 복부판, 일반, 복부판, 가로보 일반부, 브라켓 하판, 스캘럽",  // 15
	"가로보 일반부, 브라켓 보강재, 일반, 복부판, 가로보 일반부, 브라켓 하판, 스캘럽",
	"가로보 일반부, 브라켓 보강재, 일반, 복부판, 일반, 하판, 스캘럽",
	"가로보 일반부, 수직보강재, 가로보 일반부, 브라켓 복부판, 가로보 일반부, 브라켓 상판, 스캘럽",
	"가로보 일반부, 수직보강재, 가로보 일반부, 브라켓 복부판, 가로보 일반부, 브라켓 하판, 스캘럽",
	"가로보 일반부, 브라켓 상판, 일반, 수직보강재, 일반, 복부판, 스캘럽",  // 20
	"가로보 일반부, 브라켓 하판, 일반, 수직보강재, 일반, 복부판, 스캘럽",
	"세로보, 브라켓 복부판, 가로보 일반부, 복부판, 가로보 일반부, 상판, 스캘럽",
	"세로보, 브라켓 복부판, 가로보 일반부, 복부판, 가로보 일반부, 하판, 스캘럽",
	"세로보, 브라켓 복부판, 가로보 일반부, 복부판, 세로보, 브라켓 상판, 스캘럽",
	"세로보, 브라켓 보강재, 가로보 일반부, 복부판, 세로보, 브라켓 하판, 스캘럽",  // 25
	"세로보, 브라켓 보강재, 가로보 일반부, 복부판, 가로보 일반부, 하판, 모따기",
	"세로보, 수직보강재, 세로보, 복부판, 세로보, 상판, 스캘럽",
	"세로보, 수직보강재, 세로보, 복부판, 세로보, 하판, 스캘럽",
	"외측가로보 지점부, 브라켓 복부판, 일반, 복부판, 일반, 상판, 스캘럽",
	"외측가로보 지점부, 브라켓 복부판, 일반, 복부판, 일반, 하판, 스캘럽",  // 30
	"외측가로보 지점부, 브라켓 복부판, 일반, 복부판, 외측가로보 지점부, 브라켓 하판, 스캘럽",
	"외측가로보 지점부, 브라켓 보강재, 일반, 복부판, 외측가로보 지점부, 브라켓 하판, 스캘럽",
	"외측가로보 지점부, 브라켓 보강재, 일반, 복부판, 일반, 하판, 모따기",
	"외측가로보 지점부, 수직보강재, 외측가로보 지점부, 브라켓 복부판, 외측가로보 지점부, 브라켓 상판, 스캘럽",
	"외측가로보 지점부, 수직보강재, 외측가로보 지점부, 브라켓 복부판, 외측가로보 지점부, 브라켓 하판, 스캘럽",  // 35
	"외측가로보 일반부, 브라켓 복부판, 일반, 복부판, 일반, 상판, 스캘럽",
	"외측가로보 일반부, 브라켓 복부판, 일반, 복부판, 일반, 하판, 스캘럽",
	"외측가로보 일반부, 브라켓 복부판, 일반, 복부판, 외측가로보 일반부, 브라켓 하판, 스캘럽",
	"외측가로보 일반부, 브라켓 보강재, 일반, 복부판, 외측가로보 일반부, 브라켓 하판, 스캘럽",
	"외측가로보 일반부, 브라켓 보강재, 일반, 복부판, 일반, 하판, 모따기",  // 40
	"외측가로보 일반부, 수직보강재, 외측가로보 일반부, 브라켓 복부판, 외측가로보 일반부, 브라켓 상판, 스캘럽",
	"외측가로보 일반부, 수직보강재, 외측가로보 일반부, 브라켓 복부판, 외측가로보 일반부, 브라켓 하판, 스캘럽",
	"외측빔, 수직보강재, 외측빔, 복부판, 외측빔, 상판, 스캘럽",
	"외측빔, 수직보강재, 외측빔, 복부판, 외측빔, 하판, 스캘럽",
	"수평브레이싱, 이음판, 가로보 일반부, 브라켓 복부판, 일반, 복부판, 스캘럽",  // 45
	"수평브레이싱, 이음판, 가로보 지점부, 브라켓 복부판, 일반, 복부판, 스캘럽",
	"기타부재, 전단연결재, , , , , 스캘럽",
	"기타부재, SLAB ANCHOR, , , , , 스캘럽",
	"기타부재, 솔플레이트, , , , , 스캘럽",
	"기타부재, 들고리, , , , , 스캘럽",  // 50
	"기타부재, 잭업보강재, 일반, 복부판, 일반, 상판, 스캘럽",
	"기타부재, 잭업보강재, 일반, 복부판, 일반, 하판, 스캘럽",
	"기타부재, 잭업 솔플레이트, , , , , 스캘럽",
	"기타부재, 낙교방지책, , , , , 스캘럽",
	"기타부재, 유지보수용 동바리, , , , , 스캘럽",  // 55
};
} // namespace

CSteelScallopData::CSteelScallopData() : m_nCutType(0)
{
}

CSteelScallopData::~CSteelScallopData() = default;

void CSteelScallopData::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << kScallopRowVersion;
		ar << m_sSectionType1 << m_sMemberName1 << m_sSectionType2 << m_sMemberName2 << m_sSectionType3
		   << m_sMemberName3;
		ar << static_cast<int>(m_nCutType);
		return;
	}
	int nVersion = 0;
	int nCut = 0;
	ar >> nVersion;
	ar >> m_sSectionType1 >> m_sMemberName1 >> m_sSectionType2 >> m_sMemberName2 >> m_sSectionType3
	   >> m_sMemberName3;
	ar >> nCut;
	m_nCutType = nCut;
}

CSteelScallop::CSteelScallop()
{
	DataInit();
}

CSteelScallop::~CSteelScallop()
{
	RemoveAll();
}

void CSteelScallop::RemoveAll()
{
	DeleteSteelRows(m_ScallopArr);
}

void CSteelScallop::DataInit()
{
	auto fill = [&](CSteelScallopData* pRow, const CStringArray& items) {
		pRow->m_sSectionType1 = items.GetAt(0);
		pRow->m_sMemberName1 = items.GetAt(1);
		pRow->m_sSectionType2 = items.GetAt(2);
		pRow->m_sMemberName2 = items.GetAt(3);
		pRow->m_sSectionType3 = items.GetAt(4);
		pRow->m_sMemberName3 = items.GetAt(5);
		pRow->m_nCutType = GetItemValue(items.GetAt(6));
	};
	MakeSteelRows<CSteelScallopData>(m_ScallopArr, kScallopRows, 7, fill);
}

void CSteelScallop::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		StoreSteelRows(ar, kScallopTableVersion, m_ScallopArr);
		return;
	}
	int nVersion = 0;
	int nCount = 0;
	ar >> nVersion >> nCount;
	AfxCheckRecordVersion(nVersion, kScallopTableVersion, "CSteelScallop");
	// A negative count has always meant "keep the rows as they are".
	CheckSteelRowCount(ar, nCount, kScallopMinRowBytes, TRUE);
	if (nCount < 0)
		return;
	ReadSteelRowsInPlace<CSteelScallopData>(ar, m_ScallopArr, nCount);
}

long CSteelScallop::GetItemValue(CString sText)
{
	for (long i = 0; i < 4; ++i)
		if (sText == kCutTypes[i])
			return i;
	return -1;
}

CString CSteelScallop::GetCutTypeByIndex(long nCode)
{
	if (nCode < 0 || nCode >= 4)
		return CString();
	return CString(kCutTypes[nCode]);
}

CSteelScallopData* CSteelScallop::GetBaseScallopByIndex(long nIndex) const
{
	if (nIndex < 0 || nIndex >= GetSize())
		return nullptr;
	return static_cast<CSteelScallopData*>(m_ScallopArr.GetAt(nIndex));
}
