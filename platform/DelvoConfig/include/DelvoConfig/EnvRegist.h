#pragma once
// Program environment settings kept per user (numbered entries).  A copy
// keeps no state of the object it was made from: every object reads the
// settings anew.

class CEnvRegist
{
public:
	CEnvRegist() = default;
	CEnvRegist(const CEnvRegist& src);
	CEnvRegist& operator=(const CEnvRegist&) { return *this; }
	virtual ~CEnvRegist();
};
