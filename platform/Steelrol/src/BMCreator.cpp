#include <Steelrol/BMCreator.h>
