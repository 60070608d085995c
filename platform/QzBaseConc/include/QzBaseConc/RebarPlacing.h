#pragma once
// Placing of reinforcing bars (spacing groups, offsets and bar positions).
// Its copies carry every stored value.

class CRebarPlacing
{
public:
	CRebarPlacing() {}
	CRebarPlacing(const CRebarPlacing& src) = default;
	CRebarPlacing& operator=(const CRebarPlacing& src) = default;
	virtual ~CRebarPlacing() {}
};
