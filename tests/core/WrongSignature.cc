// Must not compile: a layer's override whose signature differs from its hook's. The build checks that the compiler says so in
// a few lines that name the mistake.
#include "tests/core/Toy.h"

namespace rw {

#ifdef WRONG_WRAPPER
std::string Bracket(Previous<&Toy::Describe> previous, Toy& self, int count) {
    return previous(self, count, {});
}

void Load(Toy& toy) {
    toy.Describe.Wrap(Bracket);
}
#else
std::string Describe(Toy& self, double count) {
    return Cat(self.name, int(count));
}

void Load(Toy& toy) {
    toy.Describe = Describe;
}
#endif

}  // namespace rw
