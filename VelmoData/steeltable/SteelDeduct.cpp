#include "VelmoData/steeltable/SteelDeduct.h"
#include <mfc/RecordVersion.h>

namespace
{
// Version 3 keeps the scallop and chamfer deductions (switches 12 and 13)
// in the first two of the five reserved values after the apply type; the
// record keeps its 31 values.
constexpr int kDeductVersion = 3;

const char* const kMatApplyTypes[] = {
	"평면치수 좌.우 기준",
	"평면치수 거더 중앙 기준",
	"전개치수 좌우 적용",
	"전개치수 직사각형 적용",
	"전개치수 수축량, 좌우 적용",
	"전개치수 수축량, 직사각형 적용",
	"실중량 기준",
};
} // namespace

CSteelDeduct::CSteelDeduct()
{
	InitData();
	for (const char* s : kMatApplyTypes)
		m_sMatApplyTypeArr.Add(CString(s));
}

CSteelDeduct::~CSteelDeduct() = default;

void CSteelDeduct::InitData()
{
	m_nMatApplyType = 1;
	for (long& n : m_nDeduct)
		n = 0;
	m_nDeduct[0] = 1;
	m_nDeduct[1] = 1;
	m_nSetting[0] = 1;
	m_nSetting[1] = 1;
	m_nSetting[2] = 0;
	m_nSetting[3] = 4;
}

CString CSteelDeduct::GetMatApplyType() const
{
	if (m_nMatApplyType < 0 || m_nMatApplyType >= m_sMatApplyTypeArr.GetSize())
		return CString();
	return m_sMatApplyTypeArr.GetAt(m_nMatApplyType);
}

void CSteelDeduct::SetMatApplyType(CString sName)
{
	for (INT_PTR i = 0; i < m_sMatApplyTypeArr.GetSize(); ++i)
	{
		if (m_sMatApplyTypeArr.GetAt(i) == sName)
		{
			m_nMatApplyType = static_cast<long>(i);
			return;
		}
	}
}

void CSteelDeduct::Serialize(CArchive& ar)
{
	long* const pFields[] = {&m_nDeduct[5], &m_nDeduct[2], &m_nDeduct[0], &m_nDeduct[9], &m_nDeduct[8],
	                         &m_nDeduct[7], &m_nDeduct[4], &m_nDeduct[3]};
	long* const pSettings[] = {&m_nSetting[0], &m_nSetting[1], &m_nSetting[2], &m_nSetting[3],
	                           &m_nDeduct[13], &m_nDeduct[1]};
	if (ar.IsStoring())
	{
		const int nZero = 0;
		ar << kDeductVersion << static_cast<int>(m_nMatApplyType);
		ar << static_cast<int>(m_nDeduct[11]) << static_cast<int>(m_nDeduct[12]);
		for (int i = 0; i < 3; ++i)
			ar << nZero;
		for (long* p : pFields)
			ar << static_cast<int>(*p);
		for (int i = 0; i < 4; ++i)
			ar << nZero;
		for (long* p : pSettings)
			ar << static_cast<int>(*p);
		ar << nZero << static_cast<int>(m_nDeduct[6]);
		ar << nZero << static_cast<int>(m_nDeduct[10]);
		ar << static_cast<int>(m_nDeduct[14]) << static_cast<int>(m_nDeduct[15]);
		return;
	}
	int nVersion = 0;
	int n = 0;
	ar >> nVersion >> n;
	AfxCheckRecordVersion(nVersion, kDeductVersion, "CSteelDeduct");
	m_nMatApplyType = n;
	int nScallop = 0, nChamfer = 0;
	ar >> nScallop >> nChamfer;
	if (nVersion >= 3)
	{
		m_nDeduct[11] = nScallop;
		m_nDeduct[12] = nChamfer;
	}
	for (int i = 0; i < 3; ++i)
		ar >> n;
	for (long* p : pFields)
	{
		ar >> n;
		*p = n;
	}
	for (int i = 0; i < 4; ++i)
		ar >> n;
	for (long* p : pSettings)
	{
		ar >> n;
		*p = n;
	}
	ar >> n >> n;
	m_nDeduct[6] = n;
	ar >> n >> n;
	m_nDeduct[10] = n;
	if (nVersion >= 1)
	{
		ar >> n;
		m_nDeduct[14] = n;
	}
	if (nVersion >= 2)
	{
		ar >> n;
		m_nDeduct[15] = n;
	}
}
