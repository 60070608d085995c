#pragma once
// "지진구역 구분": the seismic zone of the bridge's site chosen beside its
// reference table, as the popup of a settings cell ("I 구역" or "II구역").

#include <XvGrid/GridCtrl.h>

class CSeismicZoneDlg : public CUserDialog
{
public:
	enum { IDD = 12050 };
	static const char* const kZoneI;
	static const char* const kZoneII;

	explicit CSeismicZoneDlg(CWnd* pParent = nullptr);

	int m_nRadio = -1;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	void OnOK() override;
};
