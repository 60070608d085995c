#include "VelmoData/steeltable/SteelSection.h"

#include "VelmoData/steeltable/SteelTableForm.h"

namespace
{
constexpr int kSectionTableVersion = 3;
constexpr int kSectionRowVersion = 0;
// int32 version and six empty texts.
constexpr long kSectionMinRowBytes = 4 + 6;
// Positions that the third table version gave new rows.
constexpr long kRolledBeamSupport = 30;
constexpr long kRolledBeamGeneral = 49;
constexpr long kSquareStudRow = 128;

// Section type, member name, shape, class, material, size class; the row
// index is the member kind.
const char* const kSectionRows[] = {
	"일반, 상판, 플레이트, 주부재, SM490B, 대형부재",  // 0
	"일반, 하판, 플레이트, 주부재, SM490B, 대형부재",  // 1
	"일반, 복부판, 플레이트, 주부재, SM490B, 대형부재",  // 2
	"일반, 수평보강재(좌), 플레이트, 주부재, SM490B, 소형부재",  // 3
	"일반, 수평보강재(우), 플레이트, 주부재, SM490B, 소형부재",  // 4
	"일반, 수직보강재, 플레이트, 부부재, SM400B, 소형부재",  // 5
	"일반, 지점보강재, 플레이트, 주부재, SM490B, 소형부재",  // 6
	"수직브레이싱, 상현재, 형강, 부부재, SM400B, 소형부재",  // 7
	"수직브레이싱, 하현재, 형강, 부부재, SM400B, 소형부재",  // 8
	"수직브레이싱, 사재, 형강, 부부재, SM400B, 소형부재",  // 9
	"수직브레이싱, 이음판, 플레이트, 부부재, SM400B, 소형부재",  // 10
	"수직브레이싱, 볼트&&너트, 볼트, 볼트, F10T, 소형부재",  // 11
	"수평브레이싱, 현재, 형강, 부부재, SM400B, 소형부재",  // 12
	"수평브레이싱, 이음판, 플레이트, 부부재, SM400B, 소형부재",  // 13
	"수평브레이싱, 볼트&&너트, 볼트, 볼트, F10T, 소형부재",  // 14
	"상부 현장이음, 외부 포장면, 플레이트, 주부재, SM490B, 소형부재",  // 15
	"상부 현장이음, 하면 이음판, 플레이트, 주부재, SM490B, 소형부재",  // 16
	"상부 현장이음, 채움판, 플레이트, 주부재, SM490B, 소형부재",  // 17
	"상부 현장이음, 볼트&&너트, 볼트, 볼트, F13T, 소형부재",  // 18
	"하부 현장이음, 외측 이음판, 플레이트, 주부재, SM490B, 소형부재",  // 19
	"하부 현장이음, 상면 이음판, 플레이트, 주부재, SM490B, 소형부재",  // 20
	"하부 현장이음, 채움판, 플레이트, 주부재, SM490B, 소형부재",  // 21
	"하부 현장이음, 볼트&&너트, 볼트, 볼트, F13T, 소형부재",  // 22
	"복부판 현장이음, 모멘트 이음판, 플레이트, 주부재, SM490B, 소형부재",  // 23
	"복부판 현장이음, 전단 이음판, 플레이트, 주부재, SM490B, 소형부재",  // 24
	"복부판 현장이음, 채움판, 플레이트, 주부재, SM490B, 소형부재",  // 25
	"복부판 현장이음, 볼트&&너트, 볼트, 볼트, F13T, 소형부재",  // 26
	"가로보 지점부, 복부판, 플레이트, 부부재, SM400B, 대형부재",  // 27
	"가로보 지점부, 상판, 플레이트, 부부재, SM400B, 대형부재",  // 28
	"가로보 지점부, 하판, 플레이트, 부부재, SM400B, 대형부재",  // 29
	"가로보 지점부, H형강, 형강, 부부재, SM490A, 대형부재",  // 30
	"가로보 지점부, 브라켓 복부판, 플레이트, 부부재, SM400B, 소형부재",  // 31
	"가로보 지점부, 브라켓 상판, 플레이트, 부부재, SM400B, 소형부재",  // 32
	"가로보 지점부, 브라켓 하판, 플레이트, 부부재, SM400B, 소형부재",  // 33
	"가로보 지점부, 브라켓 보강재, 플레이트, 부부재, SM400B, 소형부재",  // 34
	"가로보 지점부, 브라켓 보강판, 플레이트, 부부재, SM400B, 소형부재",  // 35
	"가로보 지점부, 수직보강재, 플레이트, 부부재, SM400B, 소형부재",  // 36
	"가로보 지점부, 수평보강재, 플레이트, 부부재, SM400B, 소형부재",  // 37
	"가로보 지점부, 상부 이음판(상면), 플레이트, 부부재, SM400B, 소형부재",  // 38
	"가로보 지점부, 상부 이음판(하면), 플레이트, 부부재, SM400B, 소형부재",  // 39
	"가로보 지점부, 하부 이음판(상면), 플레이트, 부부재, SM400B, 소형부재",  // 40
	"가로보 지점부, 하부 이음판(하면), 플레이트, 부부재, SM400B, 소형부재",  // 41
	"가로보 지점부, 복부판 이음판 모멘트, 플레이트, 부부재, SM400B, 소형부재",  // 42
	"가로보 지점부, 복부판 이음판 전단, 플레이트, 부부재, SM400B, 소형부재",  // 43
	"가로보 지점부, 채움판, 플레이트, 부부재, SM400B, 소형부재",  // 44
	"가로보 지점부, 볼트&&너트, 볼트, 볼트, F10T, 소형부재",  // 45
	"가로보 일반부, 복부판, 플레이트, 부부재, SM400B, 대형부재",  // 46
	"가로보 일반부, 상판, 플레이트, 부부재, SM400B, 대형부재",  // 47
	"가로보 일반부, 하판, 플레이트, 부부재, SM400B, 대형부재",  // 48
	"가로보 일반부, H형강, 형강, 부부재, SM490A, 대형부재",  // 49
	"가로보 일반부, 브라켓 복부판, 플레이트, 부부재, SM400B, 소형부재",  // 50
	"가로보 일반부, 브라켓 상판, 플레이트, 부부재, SM400B, 소형부재",  // 51
	"가로보 일반부, 브라켓 하판, 플레이트, 부부재, SM400B, 소형부재",  // 52
	"가로보 일반부, 브라켓 보강재, 플레이트, 부부재, SM400B, 소형부재",  // 53
	"가로보 일반부, 브라켓 보강판, 플레이트, 부부재, SM400B, 소형부재",  // 54
	"가로보 일반부, 수직보강재, 플레이트, 부부재, SM400B, 소형부재",  // 55
	"가로보 일반부, 수평보강재, 플레이트, 부부재, SM400B, 소형부재",  // 56
	"가로보 일반부, 상부 이음판(상면), 플레이트, 부부재, SM400B, 소형부재",  // 57
	"가로보 일반부, 상부 이음판(하면), 플레이트, 부부재, SM400B, 소형부재",  // 58
	"가로보 일반부, 하부 이음판(상면), 플레이트, 부부재, SM400B, 소형부재",  // 59
	"가로보 일반부, 하부 이음판(하면), 플레이트, 부부재, SM400B, 소형부재",  // 60
	"가로보 일반부, 복부판 이음판 모멘트, 플레이트, 부부재, SM400B, 소형부재",  // 61
	"가로보 일반부, 복부판 이음판 전단, 플레이트, 부부재, SM400, 소형부재",  // 62
	"가로보 일반부, 채움판, 플레이트, 부부재, SM400B, 소형부재",  // 63
	"가로보 일반부, 볼트&&너트, 볼트, 볼트, F10T, 소형부재",  // 64
	"세로보, 복부판, 플레이트, 부부재, SM400B, 대형부재",  // 65
	"세로보, 상판, 플레이트, 부부재, SM400B, 대형부재",  // 66
	"세로보, 하판, 플레이트, 부부재, SM400B, 대형부재",  // 67
	"세로보, 브라켓 복부판, 플레이트, 부부재, SM400B, 소형부재",  // 68
	"세로보, 브라켓 상판, 플레이트, 부부재, SM400B, 소형부재",  // 69
	"세로보, 브라켓 하판, 플레이트, 부부재, SM400B, 소형부재",  // 70
	"세로보, 브라켓 보강재, 플레이트, 부부재, SM400B, 소형부재",  // 71
	"세로보, 브라켓 보강판, 플레이트, 부부재, SM400B, 소형부재",  // 72
	"세로보, 수직보강재, 플레이트, 부부재, SM400B, 소형부재",  // 73
	"세로보, 수평보강재, 플레이트, 부부재, SM400B, 소형부재",  // 74
	"세로보, 상부 이음판(상면), 플레이트, 부부재, SM400B, 소형부재",  // 75
	"세로보, 상부 이음판(하면), 플레이트, 부부재, SM400B, 소형부재",  // 76
	"세로보, 하부 이음판(상면), 플레이트, 부부재, SM400B, 소형부재",  // 77
	"세로보, 하부 이음판(하면), 플레이트, 부부재, SM400B, 소형부재",  // 78
	"세로보, 복부판 이음판, 플레이트, 부부재, SM400B, 소형부재",  // 79
	"세로보, 볼트&&너트, 볼트, 볼트, F10T, 소형부재",  // 80
	"외측가로보 지점부, 복부판, 플레이트, 부부재, SM400B, 소형부재",  // 81
	"외측가로보 지점부, 상판, 플레이트, 부부재, SM400B, 소형부재",  // 82
	"외측가로보 지점부, 하판, 플레이트, 부부재, SM400B, 소형부재",  // 83
	"외측가로보 지점부, 브라켓 복부판, 플레이트, 부부재, SM400B, 소형부재",  // 84
	"외측가로보 지점부, 브라켓 상판, 플레이트, 부부재, SM400B, 소형부재",  // 85
	"외측가로보 지점부, 브라켓 하판, 플레이트, 부부재, SM400B, 소형부재",  // 86
	"외측가로보 지점부, 브라켓 보강재, 플레이트, 부부재, SM400B, 소형부재",  // 87
	"외측가로보 지점부, 브라켓 보강판, 플레이트, 부부재, SM400B, 소형부재",  // 88
	"외측가로보 지점부, 수직보강재, 플레이트, 부부재, SM400B, 소형부재",  // 89
	"외측가로보 지점부, 수평보강재, 플레이트, 부부재, SM400B, 소형부재",  // 90
	"외측가로보 지점부, 상부 이음판(상면), 플레이트, 부부재, SM400B, 소형부재",  // 91
	"외측가로보 지점부, 상부 이음판(하면), 플레이트, 부부재, SM400B, 소형부재",  // 92
	"외측가로보 지점부, 하부 이음판(상면), 플레이트, 부부재, SM400B, 소형부재",  // 93
	"외측가로보 지점부, 하부 이음판(하면), 플레이트, 부부재, SM400B, 소형부재",  // 94
	"외측가로보 지점부, 복부판 이음판, 플레이트, 부부재, SM400B, 소형부재",  // 95
	"외측가로보 지점부, 볼트&&너트, 볼트, 볼트, F10T, 소형부재",  // 96
	"외측가로보 일반부, 복부판, 플레이트, 부부재, SM400B, 소형부재",  // 97
	"외측가로보 일반부, 상판, 플레이트, 부부재, SM400B, 소형부재",  // 98
	"외측가로보 일반부, 하판, 플레이트, 부부재, SM400B, 소형부재",  // 99
	"외측가로보 일반부, 브라켓 복부판, 플레이트, 부부재, SM400B, 소형부재",  // 100
	"외측가로보 일반부, 브라켓 상판, 플레이트, 부부재, SM400B, 소형부재",  // 101
	"외측가로보 일반부, 브라켓 하판, 플레이트, 부부재, SM400B, 소형부재",  // 102
	"외측가로보 일반부, 브라켓 보강재, 플레이트, 부부재, SM400B, 소형부재",  // 103
	"외측가로보 일반부, 브라켓 보강판, 플레이트, 부부재, SM400B, 소형부재",  // 104
	"외측가로보 일반부, 수직보강재, 플레이트, 부부재, SM400B, 소형부재",  // 105
	"외측가로보 일반부, 수평보강재, 플레이트, 부부재, SM400B, 소형부재",  // 106
	"외측가로보 일반부, 상부 이음판(상면), 플레이트, 부부재, SM400B, 소형부재",  // 107
	"외측가로보 일반부, 상부 이음판(하면), 플레이트, 부부재, SM400B, 소형부재",  // 108
	"외측가로보 일반부, 하부 이음판(상면), 플레이트, 부부재, SM400B, 소형부재",  // 109
	"외측가로보 일반부, 하부 이음판(하면), 플레이트, 부부재, SM400B, 소형부재",  // 110
	"외측가로보 일반부, 복부판 이음판, 플레이트, 부부재, SM400B, 소형부재",  // 111
	"외측가로보 일반부, 볼트&&너트, 볼트, 볼트, F10T, 소형부재",  // 112
	"외측빔, 복부판, 플레이트, 부부재, SM400B, 소형부재",  // 113
	"외측빔, 상판, 플레이트, 부부재, SM400B, 소형부재",  // 114
	"외측빔, 하판, 플레이트, 부부재, SM400B, 소형부재",  // 115
	"외측빔, 브라켓 복부판, 플레이트, 부부재, SM400B, 소형부재",  // 116
	"외측빔, 브라켓 상판, 플레이트, 부부재, SM400B, 소형부재",  // 117
	"외측빔, 브라켓 하판, 플레이트, 부부재, SM400B, 소형부재",  // 118
	"외측빔, 수직보강재, 플레이트, 부부재, SM400B, 소형부재",  // 119
	"외측빔, 수평보강재, 플레이트, 부부재, SM400B, 소형부재",  // 120
	"외측빔, 상부 이음판(상면), 플레이트, 부부재, SM400B, 소형부재",  // 121
	"외측빔, 상부 이음판(하면), 플레이트, 부부재, SM400B, 소형부재",  // 122
	"외측빔, 하부 이음판(상면), 플레이트, 부부재, SM400B, 소형부재",  // 123
	"외측빔, 하부 이음판(하면), 플레이트, 부부재, SM400B, 소형부재",  // 124
	"외측빔, 복부판 이음판, 플레이트, 부부재, SM400B, 소형부재",  // 125
	"외측빔, 볼트&&너트, 볼트, 볼트, F10T, 소형부재",  // 126
	"기타부재, 전단연결재, 봉강, 봉강, SD30, 소형부재",  // 127
	"기타부재, 전단연결재(각형), 플레이트, 부부재, SM400B, 소형부재",  // 128
	"기타부재, SLAB ANCHOR, 봉강, 봉강, SD30, 소형부재",  // 129
	"기타부재, 솔플레이트, 플레이트, 주부재, SM490B, 소형부재",  // 130
	"기타부재, FACE PLATE, 플레이트, 주부재, SM490B, 소형부재",  // 131
	"기타부재, 들고리, 플레이트, 주부재, SM490B, 소형부재",  // 132
	"기타부재, 들고리링, 플레이트, 주부재, SM490B, 소형부재",  // 133
	"기타부재, 들고리보강재, 플레이트, 주부재, SM490B, 소형부재",  // 134
	"기타부재, 잭업보강재(좌), 플레이트, 주부재, SM490B, 소형부재",  // 135
	"기타부재, 잭업보강재(우), 플레이트, 주부재, SM490B, 소형부재",  // 136
	"기타부재, 잭업 솔플레이트, 플레이트, 주부재, SM490B, 소형부재",  // 137
	"기타부재, 낙교방지책, 플레이트, 부부재, SM400B, 소형부재",  // 138
	"기타부재, 유지보수용 동바리, 플레이트, 부부재, SM400B, 소형부재",  // 139

};
} // namespace

CSteelSectionData::CSteelSectionData() = default;
CSteelSectionData::~CSteelSectionData() = default;

void CSteelSectionData::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << kSectionRowVersion;
		ar << m_sType << m_sName << m_sShape << m_sClass << m_sSymbol << m_sBujeSizeType;
		return;
	}
	int nVersion = 0;
	ar >> nVersion;
	ar >> m_sType >> m_sName >> m_sShape >> m_sClass >> m_sSymbol >> m_sBujeSizeType;
	if (m_sBujeSizeType == "기타부재")
		m_sBujeSizeType = "소형부재";
}

CSteelSection::CSteelSection() : m_bSameApply(TRUE), m_nKeyMask(0), m_nCursor(0)
{
	ClearKey();
	DataInit();
}

CSteelSection::~CSteelSection()
{
	RemoveAll();
}

void CSteelSection::RemoveAll()
{
	DeleteSteelRows(m_SectionArr);
}

void CSteelSection::DataInit()
{
	auto fill = [&](CSteelSectionData* pRow, const CStringArray& items) {
		pRow->m_sType = items.GetAt(0);
		pRow->m_sName = items.GetAt(1);
		pRow->m_sShape = items.GetAt(2);
		pRow->m_sClass = items.GetAt(3);
		pRow->m_sSymbol = items.GetAt(4);
		pRow->m_sBujeSizeType = items.GetAt(5);
	};
	MakeSteelRows<CSteelSectionData>(m_SectionArr, kSectionRows, 6, fill);
}

void CSteelSection::SerializeFlag1(CArchive& ar, CSteelSectionData* pRow)
{
	(void)ar;
	CSteelSectionData* pFill = new CSteelSectionData(*pRow);
	pFill->m_sName = "채움판";
	pFill->m_sShape = "플레이트";
	m_SectionArr.Add(pFill);
}

void CSteelSection::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		StoreSteelRows(ar, kSectionTableVersion, m_SectionArr);
		ar << static_cast<int>(m_bSameApply);
		return;
	}
	int nVersion = 0;
	const long nSize = ReadSteelTableHead(ar, kSectionTableVersion, "CSteelSection", kSectionMinRowBytes, &nVersion);
	RemoveAll();
	for (long i = 0; i < nSize; ++i)
	{
		CSteelSectionData* pRow = new CSteelSectionData;
		try
		{
			pRow->Serialize(ar);
		}
		catch (...)
		{
			delete pRow;
			throw;
		}
		if (nVersion < 3)
		{
			// Tables before the third version lack the rolled cross beams
			// and the square stud: put them at their places so that the
			// rows after them keep their member kinds.
			if ((i == kRolledBeamSupport || i == kRolledBeamGeneral) && pRow->m_sName != "H형강"
			    && GetSize() >= i)
			{
				CSteelSectionData* pNew = new CSteelSectionData(*pRow);
				pNew->m_sName = "H형강";
				pNew->m_sShape = "형강";
				pNew->m_sClass = "부부재";
				pNew->m_sBujeSizeType = "대형부재";
				m_SectionArr.InsertAt(i, pNew);
			}
			if (i == kSquareStudRow && pRow->m_sName.Find("각형") < 0 && GetSize() >= i)
			{
				CSteelSectionData* pNew = new CSteelSectionData;
				pNew->m_sType = pRow->m_sType;
				pNew->m_sName = "전단연결재(각형)";
				pNew->m_sShape = "플레이트";
				pNew->m_sClass = "부부재";
				pNew->m_sSymbol = GetSize() > 0 ? GetRow(0)->m_sSymbol : CString();
				pNew->m_sBujeSizeType = "소형부재";
				m_SectionArr.InsertAt(kSquareStudRow, pNew);
			}
		}
		m_SectionArr.Add(pRow);
		if (nVersion <= 0
		    && ((pRow->m_sType == "상부 현장이음" && pRow->m_sName == "하면 이음판")
		        || (pRow->m_sType == "하부 현장이음" && pRow->m_sName == "상면 이음판")
		        || (pRow->m_sType == "복부판 현장이음" && pRow->m_sName == "전단 이음판")))
			SerializeFlag1(ar, pRow);
	}
	if (nVersion >= 2)
	{
		int nFlag = 0;
		ar >> nFlag;
		m_bSameApply = nFlag;
	}
}

CString CSteelSection::GetType(long nIndex) const
{
	return IsValidIndex(nIndex) ? GetRow(nIndex)->m_sType : CString();
}

CString CSteelSection::GetName(long nIndex) const
{
	return IsValidIndex(nIndex) ? GetRow(nIndex)->m_sName : CString();
}

CString CSteelSection::GetShape(long nIndex) const
{
	return IsValidIndex(nIndex) ? GetRow(nIndex)->m_sShape : CString();
}

CString CSteelSection::GetClass(long nIndex) const
{
	return IsValidIndex(nIndex) ? GetRow(nIndex)->m_sClass : CString();
}

CString CSteelSection::GetMaterialByMarkBuje(long nIndex) const
{
	return IsValidIndex(nIndex) ? GetRow(nIndex)->m_sSymbol : CString();
}

CString CSteelSection::GetBujeSizeType(long nIndex) const
{
	return IsValidIndex(nIndex) ? GetRow(nIndex)->m_sBujeSizeType : CString();
}

void CSteelSection::SetType(long nIndex, const CString& s)
{
	if (IsValidIndex(nIndex))
		GetRow(nIndex)->m_sType = s;
}

void CSteelSection::SetName(long nIndex, const CString& s)
{
	if (IsValidIndex(nIndex))
		GetRow(nIndex)->m_sName = s;
}

void CSteelSection::SetShape(long nIndex, const CString& s)
{
	if (IsValidIndex(nIndex))
		GetRow(nIndex)->m_sShape = s;
}

void CSteelSection::SetClass(long nIndex, const CString& s)
{
	if (IsValidIndex(nIndex))
		GetRow(nIndex)->m_sClass = s;
}

void CSteelSection::SetSymbol(long nIndex, const CString& s)
{
	if (IsValidIndex(nIndex))
		GetRow(nIndex)->m_sSymbol = s;
}

void CSteelSection::SetBujeSizeType(long nIndex, const CString& s)
{
	if (IsValidIndex(nIndex))
		GetRow(nIndex)->m_sBujeSizeType = s;
}

long CSteelSection::GetIndex(const CString& sType, const CString& sName) const
{
	for (long i = 0; i < GetSize(); ++i)
		if (GetRow(i)->m_sType == sType && GetRow(i)->m_sName == sName)
			return i;
	return -1;
}

CString CSteelSection::GetStringData(long nIndex, SECTION_DATA_ID id) const
{
	if (nIndex < 0 || nIndex >= GetSize())
		return CString();
	const CSteelSectionData* p = GetRow(nIndex);
	switch (id)
	{
	case SECTION_TYPE: return p->m_sType;
	case SECTION_NAME: return p->m_sName;
	case SECTION_SHAPE: return p->m_sShape;
	case SECTION_CLASS: return p->m_sClass;
	case SECTION_SYMBOL: return p->m_sSymbol;
	case SECTION_SIZETYPE: return p->m_sBujeSizeType;
	}
	return CString("Out of Range ID");
}

void CSteelSection::ClearKey()
{
	m_Key = CSteelSectionData();
	m_nKeyMask = 0;
	m_nCursor = 0;
}

void CSteelSection::AllocKey(CSteelSectionData* pPattern, long nMask)
{
	ClearKey();
	m_nKeyMask = nMask;
	if (pPattern == nullptr)
		return;
	if (nMask & SECTION_TYPE)
		m_Key.m_sType = pPattern->m_sType;
	if (nMask & SECTION_NAME)
		m_Key.m_sName = pPattern->m_sName;
	if (nMask & SECTION_SHAPE)
		m_Key.m_sShape = pPattern->m_sShape;
	if (nMask & SECTION_CLASS)
		m_Key.m_sClass = pPattern->m_sClass;
	if (nMask & SECTION_SYMBOL)
		m_Key.m_sSymbol = pPattern->m_sSymbol;
	if (nMask & SECTION_SIZETYPE)
		m_Key.m_sBujeSizeType = pPattern->m_sBujeSizeType;
}

BOOL CSteelSection::IsMatch(long nIndex) const
{
	const CSteelSectionData* p = GetRow(nIndex);
	if ((m_nKeyMask & SECTION_TYPE) && p->m_sType != m_Key.m_sType)
		return FALSE;
	if ((m_nKeyMask & SECTION_NAME) && p->m_sName != m_Key.m_sName)
		return FALSE;
	if ((m_nKeyMask & SECTION_SHAPE) && p->m_sShape != m_Key.m_sShape)
		return FALSE;
	if ((m_nKeyMask & SECTION_CLASS) && p->m_sClass != m_Key.m_sClass)
		return FALSE;
	if ((m_nKeyMask & SECTION_SYMBOL) && p->m_sSymbol != m_Key.m_sSymbol)
		return FALSE;
	if ((m_nKeyMask & SECTION_SIZETYPE) && p->m_sBujeSizeType != m_Key.m_sBujeSizeType)
		return FALSE;
	return TRUE;
}

BOOL CSteelSection::SeekMatch()
{
	return SeekSteelKeyMatch(m_nCursor, GetSize(), [this](long n) { return IsMatch(n); });
}

BOOL CSteelSection::StartKey()
{
	m_nCursor = 0;
	return SeekMatch();
}

BOOL CSteelSection::NextKey()
{
	++m_nCursor;
	return SeekMatch();
}

CSteelSectionData* CSteelSection::GetRecord(CSteelSectionData* pOut) const
{
	if (pOut == nullptr)
		return nullptr;
	if (m_nCursor >= 0 && m_nCursor < GetSize())
	{
		const CSteelSectionData* p = GetRow(m_nCursor);
		if (p != pOut)
			*pOut = *p;
		return pOut;
	}
	*pOut = CSteelSectionData();
	return nullptr;
}
