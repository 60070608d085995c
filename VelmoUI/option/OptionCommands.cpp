// The drawing options command of the store's command table.
#include "VelmoUI/option/OptionHost.h"
#include "VelmoUI/option/OptionSheet.h"
#include "VelmoUI/option/OptionStd.h"

#include <mfcwnd/AfxMsg.h>

const CCmdTable* COptionStd::GetCmdTable() const
{
	// The table is filled on the first call only, so ID_DRAW_OPTIONS is registered once. The
	// lambda holds the raw this pointer, so the table is usable only while this store lives.
	if (!m_bCmdTable)
	{
		m_bCmdTable = true;
		COptionStd* self = const_cast<COptionStd*>(this);
		m_cmdTable.On(ID_DRAW_OPTIONS, [self](UINT) { self->OnDrawOptions(); });
	}
	return &m_cmdTable;
}

void COptionStd::OnDrawOptions()
{
	if (m_pHost == nullptr)
		return;
	CWnd* pParent = m_pHost->GetParentWnd ? m_pHost->GetParentWnd() : nullptr;
	COptionSheet sheet("Velmo 도면 설정", pParent, 0, m_pHost);
	sheet.DoModal();
}
