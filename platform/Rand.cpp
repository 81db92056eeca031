/*
 * One shared state stepped by a fixed linear formula; each call returns bits 16 to 30, so
 * 0..32767.
 */
#include "platform/Rand.h"

namespace {
unsigned int g_randState = 1;
}

int CrtRand()
{
    g_randState = g_randState * 214013u + 2531011u;
    return static_cast<int>((g_randState >> 16) & 0x7fffu);
}

void CrtSrand(unsigned int seed)
{
    g_randState = seed;
}
