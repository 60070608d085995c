#include "VelmoData/deckdata/Spacer.h"
#include <mfc/ArchiveIo.h>

namespace spacer_archive
{
using archive_io::Io;
}  // namespace spacer_archive

void CSpacer::Serialize(CArchive& ar)
{
	using spacer_archive::Io;
	long nVersion = 0;
	Io(ar, nVersion);
	Io(ar, m_dRebarDiameter);
	Io(ar, m_dRebarLength_A);
	Io(ar, m_dRebarLength_B);
	Io(ar, m_dRebarLength_C);
	Io(ar, m_dRebarLength_D);
	Io(ar, m_nRebarCalcType);
	Io(ar, m_nRebarCntInSquare);
	Io(ar, m_nCntMainRebarSet);
	Io(ar, m_nCntDistRebarSet);
	Io(ar, m_dRebarLength_E);
	Io(ar, m_dFy);
}

void CSpacer::SetDataDefault(int bDefault)
{
	if (!bDefault)
		return;
	m_dRebarDiameter = 16.0;
	m_dRebarLength_A = 100.0;
	m_dRebarLength_B = 200.0;
	m_dRebarLength_C = 200.0;
	m_dRebarLength_D = 100.0;
	m_dRebarLength_E = 100.0;
	m_nRebarCalcType = 0;
	m_nRebarCntInSquare = 2;
	m_nCntMainRebarSet = 8;
	m_nCntDistRebarSet = 8;
}

CString CSpacer::GetTextDia() const
{
	CString s;
	s.Format(m_dFy >= 4000.0 ? "H%0.0f" : "D%0.0f", m_dRebarDiameter);
	return s;
}
