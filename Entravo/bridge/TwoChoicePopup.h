#pragma once
// A popup of a settings cell that offers one of two texts by a pair of
// radios beside a reference table (the seismic grade, the seismic zone).

#include <XvGrid/GridCtrl.h>
#include <mfcwnd/DialogTemplate.h>

#include <initializer_list>
#include <vector>

class CTwoChoicePopup : public CUserDialog
{
public:
	int m_nRadio = -1;

protected:
	// nFirstRadio is the first radio of the group; a cell holding neither
	// text opens with radio nOther checked (-1 for none), and OK without a
	// checked radio takes the text of radio nOther (-1: the text stays).
	CTwoChoicePopup(UINT nIDD, CWnd* pParent, UINT nFirstRadio, const char* szFirst, const char* szSecond, int nOther);

	void DoDataExchange(CDataExchange* pDX) override;
	// The radio of the cell's text checked.
	BOOL OnInitDialog() override;
	// The text of the checked radio into the cell.
	void OnOK() override;

public:
	// The reference table's ruled lines: one across at each of ys from
	// xLeft to xRight, one down at each of xs from yTop to yBottom.
	static void AddRowLines(std::vector<CDlgItemTemplate>& v, int xLeft, int xRight, std::initializer_list<int> ys);
	static void AddColumnLines(std::vector<CDlgItemTemplate>& v, int yTop, int yBottom, std::initializer_list<int> xs);
	// "확 인" at (x, y) and "취 소" beside it.
	static void AddOkCancel(std::vector<CDlgItemTemplate>& v, int x, int y);

private:
	UINT m_nFirstRadio;
	const char* m_szFirst;
	const char* m_szSecond;
	int m_nOther;
};
