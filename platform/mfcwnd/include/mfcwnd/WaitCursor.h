#pragma once
// The wait cursor for the duration of a scope (nothing without a GUI).

class CWaitCursor
{
public:
	CWaitCursor();
	~CWaitCursor();
	CWaitCursor(const CWaitCursor&) = delete;
	CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
	bool m_bSet;
};
