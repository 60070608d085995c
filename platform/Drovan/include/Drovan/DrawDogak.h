#pragma once
// The sheet border and title block.  It reads the bridge's project texts
// and the alignment set when it draws a title; the shell hands over their
// addresses.

#include <mfc/Afx.h>

class CLineInfoApp;

class CDrawDogak
{
public:
	enum { kProjectTexts = 6 };  // bridge name, client, builder, fabricator, site, designer

	void SetProjectText(int i, const CString* pText)
	{
		if (i >= 0 && i < kProjectTexts)
			m_pText[i] = pText;
	}
	const CString* GetProjectText(int i) const { return (i >= 0 && i < kProjectTexts) ? m_pText[i] : nullptr; }
	void SetLineInfo(CLineInfoApp* p) { m_pLineInfo = p; }
	CLineInfoApp* GetLineInfo() const { return m_pLineInfo; }

private:
	const CString* m_pText[kProjectTexts] = {};
	CLineInfoApp* m_pLineInfo = nullptr;
};
