#include <Steelrol/PaintRecord.h>
#include <Steelrol/WeldRecord.h>

#include "common/text/NumberText.h"

#include <Steelrol/SteelrolText.h>

CString CPaintRecord::GetStrGirder(long nFirst) const { return steelrol::GirderText(m_nGirder, nFirst); }
CString CPaintRecord::GetStrSplice(long nFirst) const { return steelrol::SpliceText(m_nSplice, nFirst); }
CString CPaintRecord::GetStrThick(long nDec) const { return steelrol::FixedText(m_dThick, static_cast<int>(nDec)); }
CString CPaintRecord::GetStrWidth(long nDec) const { return steelrol::FixedText(m_dWidth, static_cast<int>(nDec)); }
CString CPaintRecord::GetStrLength(long nDec) const { return steelrol::FixedText(m_dLength, static_cast<int>(nDec)); }

CString CWeldRecord::GetStrGirder(long nFirst) const { return steelrol::GirderText(m_nGirder, nFirst); }
CString CWeldRecord::GetStrSplice(long nFirst) const { return steelrol::SpliceText(m_nSplice, nFirst); }
CString CWeldRecord::GetStrThick(long nDec) const { return steelrol::FixedText(m_dThick, static_cast<int>(nDec)); }
CString CWeldRecord::GetStrWidth(long nDec) const { return steelrol::FixedText(m_dWidth, static_cast<int>(nDec)); }
CString CWeldRecord::GetStrLength(long nDec) const { return steelrol::FixedText(m_dLength, static_cast<int>(nDec)); }

BOOL CWeldRecord::IsFillet() const
{
	return m_strWeldType == steelrol::FilletWeldText();
}
