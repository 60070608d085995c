#pragma once
// "방호벽 철근 배근형식": the arrangement type (1 to 7) of a barrier's rebar,
// chosen by picture.  A barrier of type 3 or 4 keeps its type; the types
// 1, 2, 5, 6 and 7 cannot become 3 or 4.

#include <mfcwnd/Dialog.h>

class CGuardFenceRebarTypeDlg : public CDialog
{
public:
	enum { IDD = 12047 };
	static constexpr int kTypes = 7;

	explicit CGuardFenceRebarTypeDlg(CWnd* pParent = nullptr);

	void SetRebarType(int nType) { m_nRebarType = nType; }
	int GetRebarType() const { return m_nRebarType; }
	// Whether a barrier of type nFrom may take type nTo.
	static BOOL IsTypeAllowed(int nFrom, int nTo);

	int m_nRadio = -1;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	void OnOK() override;

private:
	int m_nRebarType = 0;
};
