/*
 * Keeps a table of slots through which a handle can tell whether its object still exists.
 * Construction takes a free slot and copies its generation into the handle; retiring clears the
 * slot and raises the generation, so older handles no longer match once the slot is reused.
 */
#include "platform/base/object.h"

#include <stdexcept>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/names.h"

namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
};

struct Table {
  // Slot 0 never enters the free list, so a default handle finds null.
  std::vector<Slot> slots{1};
  std::vector<uint32_t> freeSlots;
  int lastInstanceId = 0;
};

/// Never destroyed, since handles held in static storage are consulted until the very end.
Table& TheTable() {
  static Table* table = new Table;
  return *table;
}

}  // namespace

Object* Handle::Find() const {
  const Slot& slot = TheTable().slots[index];
  return slot.generation == generation ? slot.object : nullptr;
}

Object::Object() : instanceId_(++TheTable().lastInstanceId) {
  Table& table = TheTable();
  if (table.freeSlots.empty()) {
    table.freeSlots.push_back(static_cast<uint32_t>(table.slots.size()));
    table.slots.emplace_back();
  }
  const uint32_t index = table.freeSlots.back();
  table.freeSlots.pop_back();
  table.slots[index].object = this;
  handle_ = {index, table.slots[index].generation};
}

Object::~Object() { Retire(); }

std::string Object::Path() const { return TypeName(typeid(*this)); }

void Object::Retire() {
  // The destructor calls this again after an early retirement; without the check the slot would be
  // freed twice and shared by two objects.
  if (!handle_.Find()) return;
  TheTable().slots[handle_.index] = {nullptr, handle_.generation + 1};
  TheTable().freeSlots.push_back(handle_.index);
}

void ThrowEmptyRef(const std::type_info& type) {
  throw std::logic_error("used a " + TypeName(type) + " that is not set or is gone");
}

void ReportFailure(const Object* culprit, const std::exception& error) {
  Log::Error("{}{}", culprit ? culprit->Path() + ": " : "", error.what());
}
