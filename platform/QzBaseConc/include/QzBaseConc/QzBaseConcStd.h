#pragma once
// Services of the concrete base library on bar lists.  An object keeps no
// state of its own: a copy copies nothing.

class CQzBaseConcStd
{
public:
	CQzBaseConcStd() {}
	CQzBaseConcStd(const CQzBaseConcStd&) {}
	CQzBaseConcStd& operator=(const CQzBaseConcStd&) { return *this; }
	virtual ~CQzBaseConcStd() {}
};
